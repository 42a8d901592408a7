#include "AddFromDownload.h"

#include "CampaignManifest.h"
#include "CampaignTitle.h"
#include "ChangeJournal.h"
#include "DownloadContents.h"
#include "DownloadStaging.h"
#include "NamedFiles.h"
#include "ScenarioSet.h"
#include "StagingFolder.h"
#include "WriteWhole.h"
#include "holding/Holding.h"
#include "holding/RecordLayout.h"
#include "holding/Texts.h"
#include "platform/archive/EntryName.h"
#include "platform/files/ExistingSpelling.h"
#include "platform/files/UnfollowedFile.h"
#include "platform/text/CodePage.h"
#include "platform/text/OwnFileNames.h"
#include "platform/text/PathText.h"
#include "registry/ListFilePath.h"
#include "registry/SaveAndReload.h"
#include "registry/StorableText.h"
#include "registry/StoreRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavrin {

namespace {

// The campaign's folder is named by its title: a title is free when neither the list nor the
// campaigns' folder holds it, in any case, so that the folder is the campaign's own on every
// file system.
QString uniqueTitle(const Holding& holding, const QString& base, const QString& campaignsFolder)
{
    const CaseInsensitiveEntries folders = CaseInsensitiveEntries::of(campaignsFolder);
    const auto taken = [&](const QString& title) {
        return IsTitleTaken(holding, title, notInTheStore, Qt::CaseInsensitive) ||
               !folders.find(title).isEmpty();
    };
    QString title = base;
    for (int n = 2; taken(title); ++n)
        title = base + QStringLiteral(" (%1)").arg(n);
    return title;
}

// Whether the folder download is the game folder, holds it or lies inside it: unpacking it
// would copy the staging folder into itself.
bool touchesGameFolder(const QFileInfo& download, const QString& gameFolder)
{
    if (!download.isDir())
        return false;
    const QString dropped = download.canonicalFilePath();
    const QString game = QFileInfo(gameFolder).canonicalFilePath();
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    auto within = [](const QString& inner, const QString& outer) {
        return inner.compare(outer, cs) == 0 ||
               inner.startsWith(outer.endsWith(QLatin1Char('/')) ? outer : outer + QLatin1Char('/'),
                                cs);
    };
    return !dropped.isEmpty() && !game.isEmpty() &&
           (within(dropped, game) || within(game, dropped));
}

// The scenario and map files of the chosen set, or of the download when it has no variants: the
// files of the other variants stay where the download had them.
QStringList ofTheChosenVariant(const QStringList& files, const DownloadContents& contents,
                               qsizetype chosen)
{
    const QStringList variants = variantFolders(contents.sets);
    auto otherVariantHolds = [&](const QString& file) {
        for (qsizetype i = 0; i < variants.size(); ++i) {
            if (i != chosen && !variants.at(i).isEmpty() && liesBelow(file, variants.at(i)) &&
                !(chosen >= 0 && !variants.at(chosen).isEmpty() &&
                  liesBelow(file, variants.at(chosen))))
                return true;
        }
        return false;
    };
    QStringList kept;
    for (const QString& file : files) {
        if (!otherVariantHolds(file))
            kept.append(file);
    }
    return kept;
}

QString setFolderLabel(const QString& variantFolder, const QString& downloadName)
{
    // A set at the top of the download has no folder name, and its label would otherwise be blank.
    return variantFolder.isEmpty() ? downloadName : QDir::toNativeSeparators(variantFolder);
}

QString backslashed(const QString& relative)
{
    return QString(relative).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

// Puts a new record before the pending one and saves the list file; on failure the store is
// as it was.
bool registerRecord(Holding& holding, const QString& title, const QStringList& paths)
{
    // The pending record's name slot, 32 when three campaigns are registered. It is read before
    // the insertion and kept, because the new record takes this slot and must be taken out from it
    // if the save fails.
    const SlotIndex nameSlot = holding.SlotCount;
    InsertRecord(holding, nameSlot, QStringList{title} + paths);
    if (SaveStoreChange(holding))
        return true;
    TakeOutRecord(holding, nameSlot);
    return false;
}

bool writeNote(const QString& path, const CampaignManifest& manifest, QString& reason)
{
    QFile note(path);
    const QByteArray bytes = manifestBytes(manifest);
    if (!note.open(QIODevice::NewOnly | QIODevice::Unbuffered) ||
        !writeWhole(note, bytes.constData(), bytes.size())) {
        reason = note.errorString();
        return false;
    }
    return true;
}

// What the add has found and decided so far, handed from one step to the next.
struct Addition
{
    QString gameFolder; // file system path
    QString downloadName;
    StagedFiles staged;
    DownloadContents contents;
    qsizetype chosen = -1; // the equipment set taken, -1 for none
    QString campaignsSpelling;
    QString campaignsFolder; // file system path
    bool campaignsThere = false;
    QString title;
    QString folderText; // the campaign's folder, as the list file names it
    QStringList setFiles;
    QStringList paths; // the record's file slots
    qsizetype placed = 0;
};

// The refusals that need nothing unpacked: a download that is gone, a list file that cannot be
// written, a folder download that would take the game folder in.
bool mayAdd(Holding& holding, const QFileInfo& download, const QString& downloadPath,
            const QString& gameFolder)
{
    MessageService& messages = holding.services.messages;
    if (!download.exists()) {
        messages.show(Texts::downloadNotFound(QDir::toNativeSeparators(downloadPath)));
        return false;
    }
    if (holding.listFile.unreadable) {
        OpenListFileForWriting(holding); // tells why nothing can be registered
        return false;
    }
    if (touchesGameFolder(download, gameFolder)) {
        messages.show(Texts::downloadHoldsGameFolder(QDir::toNativeSeparators(downloadPath)));
        return false;
    }
    return true;
}

// Unpacks the download into the staging folder's files, hashes each, and sorts what it holds.
bool unpackAndSort(MessageService& messages, const StagingFolder& staging,
                   const QString& downloadPath, const AddLimits& limits, AddProgress& progress,
                   Addition& add)
{
    add.staged.root = staging.path() + QStringLiteral("/files");
    if (!QDir().mkdir(add.staged.root)) {
        messages.show(Texts::downloadNotWritten(QDir::toNativeSeparators(add.staged.root),
                                                QStringLiteral("no folder could be made there")));
        return false;
    }
    DownloadStaging unpacked(add.staged.root, limits, progress);
    if (!unpacked.unpack(downloadPath)) {
        if (!unpacked.failure().isEmpty())
            messages.show(unpacked.failure());
        return false;
    }
    add.staged.files = unpacked.files();
    for (const QString& file : std::as_const(add.staged.files))
        add.staged.hashes.insert(file, unpacked.hashOf(file));

    QStringList campaignArchives;
    for (const auto& inner : unpacked.innerArchiveFolders()) {
        if (isCampaignArchiveName(inner.first))
            campaignArchives.append(inner.second);
    }
    add.contents = sortDownload(add.staged.files, campaignArchives);
    return true;
}

// The equipment set to register: the only one, or the variant the user picks; false on a
// cancel.
bool chooseVariant(VariantChoice& variants, Addition& add)
{
    add.chosen = add.contents.sets.isEmpty() ? -1 : 0;
    if (add.contents.sets.size() <= 1)
        return true;
    QStringList labels;
    for (const QString& folder : variantFolders(add.contents.sets))
        labels.append(setFolderLabel(folder, add.downloadName));
    add.chosen = variants.choose(labels);
    return add.chosen >= 0 && add.chosen < add.contents.sets.size();
}

// The game folder's Campaigns, as it is spelt there; refused when it is a link or a file.
bool findCampaignsFolder(Holding& holding, Addition& add)
{
    add.campaignsSpelling = existingSpelling(holding.GameFolder, ownNames::campaignsFolder());
    add.campaignsFolder = add.gameFolder + QLatin1Char('/') + add.campaignsSpelling;
    // A link there would take the campaign out of the game folder, where no removal follows it.
    const QFileInfo campaignsInfo(add.campaignsFolder);
    if (isLinkEntry(add.campaignsFolder) || (campaignsInfo.exists() && !campaignsInfo.isDir())) {
        holding.services.messages.show(Texts::downloadNotWritten(
            QDir::toNativeSeparators(add.campaignsFolder),
            QStringLiteral("it is a link or a file, not a folder of the game folder")));
        return false;
    }
    return true;
}

// The campaign's title, its folder and the paths of its record's files, each one the list file
// can hold.
bool nameTheCampaign(Holding& holding, const QFileInfo& download, Addition& add)
{
    add.title =
        uniqueTitle(holding, offeredTitle(download, add.staged.root, add.contents.scenarioFiles),
                    add.campaignsFolder);
    if (!CheckStorable(holding, add.title))
        return false;
    add.folderText = joinPath(joinPath(holding.GameFolder, add.campaignsSpelling), add.title);
    if (add.chosen >= 0)
        add.setFiles = add.contents.sets.at(add.chosen).files;
    for (const QString& file : add.setFiles.mid(0, fileSlotsPerRecord)) {
        QString path = add.folderText;
        for (const QString& part : file.split(QLatin1Char('/')))
            path = joinPath(path, part);
        if (!CheckStorable(holding, path))
            return false;
        add.paths.append(path);
    }
    return true;
}

// Gathers the scenario set, with the texts its campaign and scenario files name whatever they
// are called, into SCENARIO and the map pictures into MAP, still in the staging folder.
bool gatherTheSets(MessageService& messages, Addition& add)
{
    const DownloadContents& contents = add.contents;
    QStringList scenarioSet = ofTheChosenVariant(contents.scenarioFiles, contents, add.chosen);
    const QStringList variantFiles = ofTheChosenVariant(add.staged.files, contents, add.chosen);
    for (const QString& named : filesNamedBy(add.staged.root, scenarioSet, variantFiles)) {
        if (!scenarioSet.contains(named) && !add.setFiles.contains(named) &&
            !contents.mapFiles.contains(named))
            scenarioSet.append(named);
    }
    const QStringList mapSet = ofTheChosenVariant(contents.mapFiles, contents, add.chosen);
    const QString refusal =
        gatherSets(add.staged, scenarioSet, mapSet, add.downloadName, add.placed);
    if (!refusal.isEmpty()) {
        messages.show(refusal);
        return false;
    }
    return true;
}

// The note of every file the campaign's folder will hold, written beside them.
bool writeCampaignNote(MessageService& messages, const Addition& add)
{
    CampaignManifest manifest{add.title, add.title, {}, {}, {}};
    for (const QString& file : std::as_const(add.staged.files))
        manifest.files.append({backslashed(file), add.staged.hashes.value(file)});
    QString reason;
    const QString notePath = add.staged.root + QLatin1Char('/') + ownNames::campaignNote();
    if (!writeNote(notePath, manifest, reason)) {
        messages.show(Texts::downloadNotWritten(QDir::toNativeSeparators(notePath), reason));
        return false;
    }
    return true;
}

QString addJournalPath(const Addition& add)
{
    return add.gameFolder + QLatin1Char('/') + ownNames::addJournal();
}

// From the journal on, a stop at any point is finished or taken back at the next start.
bool writeAddJournal(Holding& holding, const StagingFolder& staging, Addition& add)
{
    add.campaignsThere = QFileInfo(add.campaignsFolder).isDir();
    ChangeJournal journal;
    journal.add("staging", staging.name());
    journal.add("campaigns", add.campaignsSpelling);
    journal.add("made", add.campaignsThere ? QStringLiteral("no") : QStringLiteral("yes"));
    journal.add("folder", add.title);
    journal.add("title", add.title);
    journal.add("list", listFileStateText(toFileSystemPath(listFilePath(holding))));
    QString reason;
    if (!writeJournal(addJournalPath(add), addJournalFirstLine(), journal, reason)) {
        holding.services.messages.show(
            Texts::downloadNotWritten(QDir::toNativeSeparators(addJournalPath(add)), reason));
        return false;
    }
    return true;
}

// Takes back a move into place whose registration failed, before anything is said; the journal
// stays for the next start when a step of it fails.
void takeBackTheMove(MessageService& messages, const Addition& add, const QString& campaignFolder,
                     const QString& failedPath)
{
    QStringList undoFailed;
    if (QFileInfo(campaignFolder).isDir() && !QFileInfo(add.staged.root).exists() &&
        !QDir().rename(campaignFolder, add.staged.root))
        undoFailed.append(QDir::toNativeSeparators(campaignFolder));
    if (!add.campaignsThere)
        QDir().rmdir(add.campaignsFolder);
    if (undoFailed.isEmpty())
        QFile::remove(addJournalPath(add));
    if (!failedPath.isEmpty())
        messages.show(Texts::downloadNotWritten(QDir::toNativeSeparators(failedPath),
                                                QStringLiteral("it could not be made there")));
    if (!undoFailed.isEmpty())
        messages.show(Texts::changeStepsFailed(undoFailed.join(QLatin1Char('\n'))));
}

// One rename moves the staged files to Campaigns\TITLE, then the record is registered and the
// journal deleted. False when a step failed (and was taken back) or a test stopped it.
bool moveInAndRegister(Holding& holding, const Addition& add, StepStop* stop)
{
    const QString campaignFolder = add.campaignsFolder + QLatin1Char('/') + add.title;
    QString failedPath;
    if (!add.campaignsThere) {
        if (!QDir().mkdir(add.campaignsFolder))
            failedPath = add.campaignsFolder;
        else if (stopsHere(stop))
            return false;
    }
    if (failedPath.isEmpty() &&
        (QFileInfo(campaignFolder).exists() || QFileInfo(campaignFolder).isSymLink() ||
         !QDir().rename(add.staged.root, campaignFolder)))
        failedPath = campaignFolder;
    if (failedPath.isEmpty() && stopsHere(stop))
        return false;

    bool registered = false;
    if (failedPath.isEmpty()) {
        registered = registerRecord(holding, add.title, add.paths);
        if (stopsHere(stop))
            return false;
    }
    if (!registered) {
        takeBackTheMove(holding.services.messages, add, campaignFolder, failedPath);
        return false;
    }
    QFile::remove(addJournalPath(add));
    return !stopsHere(stop);
}

void tellAdded(Holding& holding, const Addition& add)
{
    MessageService& messages = holding.services.messages;
    const QString shownFolder = QDir::toNativeSeparators(toFileSystemPath(add.folderText));
    if (add.paths.isEmpty())
        messages.show(Texts::campaignAddedWithoutSet(add.title, shownFolder));
    else if (add.setFiles.size() > fileSlotsPerRecord)
        messages.show(Texts::campaignFull());
    else
        messages.show(Texts::campaignAdded(add.title, shownFolder, add.placed));
}

} // namespace

DownloadAddition AddFromDownload(Holding& holding, const QString& downloadPath,
                                 AddProgress& progress, VariantChoice& variants,
                                 const AddLimits& limits, StepStop* stop)
{
    // Every message of the add shows once it is done or taken back, its staging folder gone.
    const MessagesHeldBack heldBack(holding.services.heldMessages);
    MessageService& messages = holding.services.messages;
    const QFileInfo download(downloadPath);
    Addition add;
    add.downloadName = download.fileName();
    add.gameFolder = toFileSystemPath(holding.GameFolder);
    if (!mayAdd(holding, download, downloadPath, add.gameFolder))
        return {};
    removeLeftStaging(add.gameFolder);
    StagingFolder staging;
    if (!staging.make(add.gameFolder)) {
        messages.show(Texts::downloadNotWritten(QDir::toNativeSeparators(add.gameFolder),
                                                staging.errorString()));
        return {};
    }
    // Whatever ends the add from here on, the staging folder goes with it; a stop as a kill
    // leaves it to the next start.
    struct StagingRemoval
    {
        const StagingFolder& staging;
        StepStop* stop;
        ~StagingRemoval()
        {
            if (!(stop && stop->stopped()))
                removeStagingFolder(staging.path());
        }
    } stagingRemoval{staging, stop};

    if (!unpackAndSort(messages, staging, downloadPath, limits, progress, add) ||
        !chooseVariant(variants, add) || !findCampaignsFolder(holding, add) ||
        !nameTheCampaign(holding, download, add) || !gatherTheSets(messages, add) ||
        !writeCampaignNote(messages, add) || !writeAddJournal(holding, staging, add) ||
        stopsHere(stop) || !moveInAndRegister(holding, add, stop))
        return {};
    tellAdded(holding, add);
    return {true, add.title};
}

} // namespace tavrin
