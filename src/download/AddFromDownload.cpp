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
#include "platform/CodePage.h"
#include "platform/EntryName.h"
#include "platform/ExistingSpelling.h"
#include "platform/OwnFileNames.h"
#include "platform/PathText.h"
#include "platform/UnfollowedFile.h"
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

} // namespace

DownloadAddition AddFromDownload(Holding& holding, const QString& downloadPath,
                                 AddProgress& progress, VariantChoice& variants,
                                 const AddLimits& limits, StepStop* stop)
{
    // Every message of the add shows once it is done or taken back, its staging folder gone.
    const MessagesHeldBack heldBack(holding.services.heldMessages);
    MessageService& messages = holding.services.messages;
    const QFileInfo download(downloadPath);
    const QString downloadName = download.fileName();
    if (!download.exists()) {
        messages.show(Texts::downloadNotFound(QDir::toNativeSeparators(downloadPath)));
        return {};
    }
    if (holding.listFile.unreadable) {
        OpenListFileForWriting(holding); // tells why nothing can be registered
        return {};
    }
    const QString gameFolder = toFileSystemPath(holding.GameFolder);
    if (touchesGameFolder(download, gameFolder)) {
        messages.show(Texts::downloadHoldsGameFolder(QDir::toNativeSeparators(downloadPath)));
        return {};
    }
    removeLeftStaging(gameFolder);
    StagingFolder staging;
    if (!staging.make(gameFolder)) {
        messages.show(
            Texts::downloadNotWritten(QDir::toNativeSeparators(gameFolder), staging.errorString()));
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

    StagedFiles staged;
    staged.root = staging.path() + QStringLiteral("/files");
    if (!QDir().mkdir(staged.root)) {
        messages.show(Texts::downloadNotWritten(QDir::toNativeSeparators(staged.root),
                                                QStringLiteral("no folder could be made there")));
        return {};
    }
    DownloadStaging unpacked(staged.root, limits, progress);
    if (!unpacked.unpack(downloadPath)) {
        if (!unpacked.failure().isEmpty())
            messages.show(unpacked.failure());
        return {};
    }
    staged.files = unpacked.files();
    for (const QString& file : std::as_const(staged.files))
        staged.hashes.insert(file, unpacked.hashOf(file));

    QStringList campaignArchives;
    for (const auto& inner : unpacked.innerArchiveFolders()) {
        if (isCampaignArchiveName(inner.first))
            campaignArchives.append(inner.second);
    }
    const DownloadContents contents = sortDownload(staged.files, campaignArchives);
    qsizetype chosen = contents.sets.isEmpty() ? -1 : 0;
    if (contents.sets.size() > 1) {
        QStringList labels;
        for (const QString& folder : variantFolders(contents.sets))
            labels.append(setFolderLabel(folder, downloadName));
        chosen = variants.choose(labels);
        if (chosen < 0 || chosen >= contents.sets.size())
            return {};
    }

    const QString campaignsSpelling =
        existingSpelling(holding.GameFolder, ownNames::campaignsFolder());
    const QString campaignsFolder = gameFolder + QLatin1Char('/') + campaignsSpelling;
    // A link there would take the campaign out of the game folder, where no removal follows it.
    const QFileInfo campaignsInfo(campaignsFolder);
    if (isLinkEntry(campaignsFolder) || (campaignsInfo.exists() && !campaignsInfo.isDir())) {
        messages.show(Texts::downloadNotWritten(
            QDir::toNativeSeparators(campaignsFolder),
            QStringLiteral("it is a link or a file, not a folder of the game folder")));
        return {};
    }
    const QString title = uniqueTitle(
        holding, offeredTitle(download, staged.root, contents.scenarioFiles), campaignsFolder);
    if (!CheckStorable(holding, title))
        return {};
    const QString folderText = joinPath(joinPath(holding.GameFolder, campaignsSpelling), title);

    QStringList paths;
    const QStringList setFiles = chosen >= 0 ? contents.sets.at(chosen).files : QStringList();
    for (const QString& file : setFiles.mid(0, fileSlotsPerRecord)) {
        QString path = folderText;
        for (const QString& part : file.split(QLatin1Char('/')))
            path = joinPath(path, part);
        if (!CheckStorable(holding, path))
            return {};
        paths.append(path);
    }

    // With the texts its campaign and scenario files name, whatever they are called.
    QStringList scenarioSet = ofTheChosenVariant(contents.scenarioFiles, contents, chosen);
    const QStringList variantFiles = ofTheChosenVariant(staged.files, contents, chosen);
    for (const QString& named : filesNamedBy(staged.root, scenarioSet, variantFiles)) {
        if (!scenarioSet.contains(named) && !setFiles.contains(named) &&
            !contents.mapFiles.contains(named))
            scenarioSet.append(named);
    }
    const QStringList mapSet = ofTheChosenVariant(contents.mapFiles, contents, chosen);
    qsizetype placed = 0;
    const QString refusal = gatherSets(staged, scenarioSet, mapSet, downloadName, placed);
    if (!refusal.isEmpty()) {
        messages.show(refusal);
        return {};
    }

    CampaignManifest manifest{title, title, {}, {}, {}};
    for (const QString& file : std::as_const(staged.files))
        manifest.files.append({backslashed(file), staged.hashes.value(file)});
    QString reason;
    const QString notePath = staged.root + QLatin1Char('/') + ownNames::campaignNote();
    if (!writeNote(notePath, manifest, reason)) {
        messages.show(Texts::downloadNotWritten(QDir::toNativeSeparators(notePath), reason));
        return {};
    }

    // From the journal on, a stop at any point is finished or taken back at the next start.
    const QString journalPath = gameFolder + QLatin1Char('/') + ownNames::addJournal();
    const bool campaignsThere = QFileInfo(campaignsFolder).isDir();
    ChangeJournal journal;
    journal.add("staging", staging.name());
    journal.add("campaigns", campaignsSpelling);
    journal.add("made", campaignsThere ? QStringLiteral("no") : QStringLiteral("yes"));
    journal.add("folder", title);
    journal.add("title", title);
    journal.add("list", listFileStateText(toFileSystemPath(listFilePath(holding))));
    if (!writeJournal(journalPath, addJournalFirstLine(), journal, reason)) {
        messages.show(Texts::downloadNotWritten(QDir::toNativeSeparators(journalPath), reason));
        return {};
    }
    if (stopsHere(stop))
        return {};

    const QString campaignFolder = campaignsFolder + QLatin1Char('/') + title;
    QString failedPath;
    if (!campaignsThere) {
        if (!QDir().mkdir(campaignsFolder))
            failedPath = campaignsFolder;
        else if (stopsHere(stop))
            return {};
    }
    if (failedPath.isEmpty() &&
        (QFileInfo(campaignFolder).exists() || QFileInfo(campaignFolder).isSymLink() ||
         !QDir().rename(staged.root, campaignFolder)))
        failedPath = campaignFolder;
    if (failedPath.isEmpty() && stopsHere(stop))
        return {};

    bool registered = false;
    if (failedPath.isEmpty()) {
        registered = registerRecord(holding, title, paths);
        if (stopsHere(stop))
            return {};
    }
    if (!registered) {
        // Taken back before anything is said; the journal stays for the next start when a step
        // of it fails.
        QStringList undoFailed;
        if (QFileInfo(campaignFolder).isDir() && !QFileInfo(staged.root).exists() &&
            !QDir().rename(campaignFolder, staged.root))
            undoFailed.append(QDir::toNativeSeparators(campaignFolder));
        if (!campaignsThere)
            QDir().rmdir(campaignsFolder);
        if (undoFailed.isEmpty())
            QFile::remove(journalPath);
        if (!failedPath.isEmpty())
            messages.show(Texts::downloadNotWritten(QDir::toNativeSeparators(failedPath),
                                                    QStringLiteral("it could not be made there")));
        if (!undoFailed.isEmpty())
            messages.show(Texts::changeStepsFailed(undoFailed.join(QLatin1Char('\n'))));
        return {};
    }
    QFile::remove(journalPath);
    if (stopsHere(stop))
        return {};

    const QString shownFolder = toFileSystemPath(folderText);
    if (paths.isEmpty())
        messages.show(Texts::campaignAddedWithoutSet(title, QDir::toNativeSeparators(shownFolder)));
    else if (setFiles.size() > fileSlotsPerRecord)
        messages.show(Texts::campaignFull());
    else
        messages.show(Texts::campaignAdded(title, QDir::toNativeSeparators(shownFolder), placed));
    return {true, title};
}

} // namespace tavrin
