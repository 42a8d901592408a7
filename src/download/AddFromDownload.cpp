/*
 * Adds a downloaded campaign, given as an archive or a folder, to the game folder and to the
 * registry. The download is unpacked into a temporary folder, its files are sorted, and the
 * variant, title, storable paths and name clashes are settled before the first file is moved.
 * Scenario and map files then go to the game's own folders, and what remains of the staged files
 * becomes the campaign's folder in one move, so that move has to come last. The record is saved
 * after the files are in place. A failed move or save is answered by undoing the logged steps.
 */
#include "AddFromDownload.h"

#include "CampaignManifest.h"
#include "DownloadContents.h"
#include "DownloadStaging.h"
#include "PlacementLog.h"
#include "holding/Holding.h"
#include "holding/RecordLayout.h"
#include "holding/Texts.h"
#include "platform/EntryName.h"
#include "platform/FileFingerprint.h"
#include "platform/PathText.h"
#include "registry/SaveAndReload.h"
#include "registry/StorableText.h"
#include "registry/StoreRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <limits>

namespace tavrin {

namespace {

// Shared by the making of the staging folder and the clean-up, which deletes any folder in the
// game folder whose name starts this way.
const QLatin1String stagingPrefix("Tavrin-adding-");

QString scenarioFolderName()
{
    return QStringLiteral("SCENARIO");
}

QString mapFolderName()
{
    return QStringLiteral("MAP");
}

// Folders a stopped add left behind; this copy of the program is the only one in the folder.
void removeLeftStaging(const QString& gameFolder)
{
    const QStringList left =
        QDir(gameFolder)
            .entryList({stagingPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : left)
        QDir(gameFolder + QLatin1Char('/') + name).removeRecursively();
}

// The download's name without its archive suffix, made fit for a folder name.
QString titleFromDownload(const QFileInfo& download)
{
    // A folder keeps its full name, since a dot in it marks no suffix. For a file only the last
    // suffix goes: "Kursk.v2.zip" gives "Kursk.v2".
    QString title = download.isDir() ? download.fileName() : download.completeBaseName();
    for (QChar& c : title) {
        // Replaced by a space, not dropped, so that "Kursk:1943" keeps its words apart as "Kursk
        // 1943"; simplified() then trims the ends and joins runs of spaces.
        if (c.unicode() < 32 || QStringLiteral("<>:\"/\\|?*").contains(c))
            c = QLatin1Char(' ');
    }
    title = title.simplified();
    // Windows drops dots at the end of a folder name, so the folder would no longer match the
    // title.
    while (title.endsWith(QLatin1Char('.')))
        title.chop(1);
    if (title.isEmpty() || !refusedEntryName(title).isEmpty())
        title = QStringLiteral("Campaign");
    return title;
}

// A title names both a record and a folder, so it must be free in both places, without regard to
// case. Files and hidden entries count too, since they also block a folder of that name. While the
// campaigns folder does not exist its listing is empty and the registry alone decides.
bool titleTaken(const Holding& holding, const QString& title, const QString& campaignsFolder)
{
    for (const SlotIndex k : nameSlotsUpTo(holding.SlotCount)) {
        if (holding.Slots(k).compare(title, Qt::CaseInsensitive) == 0)
            return true;
    }
    const QStringList folders =
        QDir(campaignsFolder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& folder : folders) {
        if (folder.compare(title, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString uniqueTitle(const Holding& holding, const QString& base, const QString& campaignsFolder)
{
    QString title = base;
    // The number is put after the base each time, not after the last attempt: with "Kursk" and
    // "Kursk (2)" taken, the result is "Kursk (3)".
    for (int n = 2; titleTaken(holding, title, campaignsFolder); ++n)
        title = base + QStringLiteral(" (%1)").arg(n);
    return title;
}

// The entries of the game's folders, by their names in lower case, as the game on Windows
// finds them; each folder is listed once.
class FolderNames
{
public:
    explicit FolderNames(const QString& gameFolder) : m_gameFolder(gameFolder) {}

    // The entry of the folder that the game takes for this name; empty for none.
    QString sameNameIn(const QString& folder, const QString& name)
    {
        auto listed = m_folders.find(folder);
        // A folder is read at the first question about it and kept, so later changes on disk go
        // unseen. An object of this class should therefore not outlive the moving of files.
        if (listed == m_folders.end()) {
            QHash<QString, QString> names;
            const QStringList entries = QDir(m_gameFolder + QLatin1Char('/') + folder)
                                            .entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
            for (const QString& entry : entries)
                names.insert(entry.toLower(), entry);
            listed = m_folders.insert(folder, names);
        }
        return listed->value(name.toLower());
    }

private:
    QString m_gameFolder;
    QHash<QString, QHash<QString, QString>> m_folders;
};

// One scenario or map file on its way from the staging folder into the game's folders. The digest
// stays 0 until settlePlacements fills it in.
struct Placement
{
    QString staged;     // relative to the staged files
    QString folder;     // SCENARIO or MAP
    QString fileName;   // as it came
    quint64 digest = 0; // ContentHash of its bytes
};

// The form shown to the user and written to the manifest, such as MAP\a.map; in lower case it is
// also the key for finding duplicates. File operations use forward slashes instead.
QString placedPathText(const Placement& placement)
{
    return placement.folder + QLatin1Char('\\') + placement.fileName;
}

// The scenario and map files of the chosen set, or of the download when it has no variants:
// the files of the other variants stay in the campaign's folder.
QList<Placement> placementsFor(const DownloadContents& contents, qsizetype chosen)
{
    const QStringList variants = variantFolders(contents.sets);
    // A file below another variant's folder is left out unless it also lies below the chosen one.
    // The exception matters for nested folders: with variants "A" and "A/B" and "A/B" chosen, the
    // file "A/B/x" lies below both and must be kept. A set with an empty folder name excludes
    // nothing, as every file would lie below it.
    auto otherVariantHolds = [&](const QString& file) {
        for (qsizetype i = 0; i < variants.size(); ++i) {
            if (i != chosen && !variants.at(i).isEmpty() && liesBelow(file, variants.at(i)) &&
                !(chosen >= 0 && !variants.at(chosen).isEmpty() &&
                  liesBelow(file, variants.at(chosen))))
                return true;
        }
        return false;
    };
    QList<Placement> placements;
    auto add = [&](const QStringList& files, const QString& folder) {
        // For a file at the top, lastIndexOf gives -1 and the whole name is taken.
        for (const QString& file : files) {
            if (!otherVariantHolds(file))
                placements.append(
                    {file, folder, file.mid(file.lastIndexOf(QLatin1Char('/')) + 1), {}});
        }
    };
    add(contents.scenarioFiles, scenarioFolderName());
    add(contents.mapFiles, mapFolderName());
    return placements;
}

// Moves the placements whose file is in the game folder already with the same bytes to used,
// and lists those of the same name with other bytes. The game folder's names compare as Windows
// does.
QStringList settlePlacements(QList<Placement>& placements, QList<Placement>& used,
                             const DownloadStaging& staged, const QString& gameFolder)
{
    FolderNames present(gameFolder);
    QStringList clashes;
    QHash<QString, quint64> taken; // lower-case placed path, digest
    QList<Placement> kept;
    for (Placement& placement : placements) {
        placement.digest = staged.hashOf(placement.staged);
        const QString key = placedPathText(placement).toLower();
        // Two files of the download would land on the same place. With equal bytes the second is
        // dropped from the placements and stays in the campaign's folder; with other bytes the
        // place is a clash, listed once under this spelling.
        if (taken.contains(key)) {
            if (taken.value(key) != placement.digest &&
                !clashes.contains(placedPathText(placement)))
                clashes.append(placedPathText(placement));
            continue;
        }
        taken.insert(key, placement.digest);
        const QString there = present.sameNameIn(placement.folder, placement.fileName);
        // Three outcomes: the place is free and the file will be moved, the same bytes are there
        // already and are used, or the existing file differs and is named as it is spelled on
        // disk.
        if (there.isEmpty())
            kept.append(placement);
        else if (contentHashOfFile(gameFolder + QLatin1Char('/') + placement.folder +
                                       QLatin1Char('/') + there,
                                   std::numeric_limits<qint64>::max()) == placement.digest)
            used.append(placement);
        else
            clashes.append(placement.folder + QLatin1Char('\\') + there);
    }
    // From here on the caller's list holds just the files to be moved.
    placements = kept;
    return clashes;
}

QString setFolderLabel(const QString& variantFolder, const QString& downloadName)
{
    // A set at the top of the download has no folder name, and its label would otherwise be blank.
    return variantFolder.isEmpty() ? downloadName : QDir::toNativeSeparators(variantFolder);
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

} // namespace

QString campaignsFolderName()
{
    return QStringLiteral("Campaigns");
}

// Gives back an empty result whenever nothing was added, and the title used on success. Returns
// before the first move need no clean-up of their own, as the temporary folder removes itself.
DownloadAddition AddFromDownload(Holding& holding, const QString& downloadPath,
                                 AddProgress& progress, VariantChoice& variants,
                                 const AddLimits& limits)
{
    MessageService& messages = holding.services.messages;
    const QFileInfo download(downloadPath);
    const QString downloadName = download.fileName();
    if (!download.exists()) {
        messages.show(Texts::downloadNotFound(QDir::toNativeSeparators(downloadPath)));
        return {};
    }
    // Asked before unpacking, so that no long work is done for a campaign that could not be
    // registered.
    if (holding.listFile.unreadable) {
        OpenListFileForWriting(holding); // tells why nothing can be registered
        return {};
    }
    const QString gameFolder = toFileSystemPath(holding.GameFolder);
    // Must run before the new staging folder is made, whose name fits the same pattern and would
    // be deleted too.
    removeLeftStaging(gameFolder);
    QTemporaryDir staging(gameFolder + QLatin1Char('/') + stagingPrefix + QStringLiteral("XXXXXX"));
    // A folder within the temporary one, so that it can be moved away whole while the temporary
    // folder stays behind to be removed.
    const QString staged = staging.path() + QStringLiteral("/files");
    if (!staging.isValid() || !QDir().mkdir(staged)) {
        messages.show(
            Texts::downloadNotWritten(QDir::toNativeSeparators(gameFolder), staging.errorString()));
        return {};
    }

    DownloadStaging unpacked(staged, limits, progress);
    if (!unpacked.unpack(downloadPath)) {
        // An unpacking that stops without a failure text ends the add silently.
        if (!unpacked.failure().isEmpty())
            messages.show(unpacked.failure());
        return {};
    }

    const DownloadContents contents = sortDownload(unpacked.files());
    // -1 means that the download has no set: the campaign is still added, but its record gets no
    // file paths.
    qsizetype chosen = contents.sets.isEmpty() ? -1 : 0;
    if (contents.sets.size() > 1) {
        QStringList labels;
        for (const QString& folder : variantFolders(contents.sets))
            labels.append(setFolderLabel(folder, downloadName));
        chosen = variants.choose(labels);
        // An answer outside the list counts as no choice and ends the add without a message.
        if (chosen < 0 || chosen >= contents.sets.size())
            return {};
    }

    const QString campaignsFolder = gameFolder + QLatin1Char('/') + campaignsFolderName();
    const QString title = uniqueTitle(holding, titleFromDownload(download), campaignsFolder);
    if (!CheckStorable(holding, title) || RefuseTakenTitle(holding, title, holding.SlotCount))
        return {};
    // Built from the game folder's text as the program holds it, not from the file system path,
    // because the paths made from it go into the list file.
    const QString folderText = joinPath(joinPath(holding.GameFolder, campaignsFolderName()), title);

    QStringList paths;
    const QStringList setFiles = chosen >= 0 ? contents.sets.at(chosen).files : QStringList();
    // Set files beyond the record's slots are not registered but still reach the campaign's
    // folder; the closing message tells the user. The paths name places that exist only after the
    // last move.
    for (const QString& file : setFiles.mid(0, fileSlotsPerRecord)) {
        QString path = folderText;
        for (const QString& part : file.split(QLatin1Char('/')))
            path = joinPath(path, part);
        if (!CheckStorable(holding, path))
            return {};
        paths.append(path);
    }

    QList<Placement> placements = placementsFor(contents, chosen);
    QList<Placement> used;
    const QStringList clashes = settlePlacements(placements, used, unpacked, gameFolder);
    // All clashes are gathered first, so the user sees them in one message and no file has been
    // moved yet.
    if (!clashes.isEmpty()) {
        messages.show(Texts::scenarioFilesClash(clashes.join(QLatin1Char('\n'))));
        return {};
    }

    // Files this add puts into the game's folders are listed apart from those it found there with
    // the same bytes.
    CampaignManifest manifest{title, {}, {}};
    for (const Placement& placement : std::as_const(placements))
        manifest.placed.append({placedPathText(placement), placement.digest});
    for (const Placement& placement : std::as_const(used))
        manifest.used.append({placedPathText(placement), placement.digest});
    // A new file in the staging folder: should it be cut short, the add is taken back.
    QFile note(staged + QLatin1Char('/') + manifestFileName());
    const QByteArray noteBytes = manifestBytes(manifest);
    // NewOnly refuses to overwrite a file of this name that came with the download. The flush is
    // needed because a write may only reach the buffer, and a full disk would show up later.
    if (!note.open(QIODevice::NewOnly) || note.write(noteBytes) != noteBytes.size() ||
        !note.flush()) {
        messages.show(Texts::downloadNotWritten(QDir::toNativeSeparators(note.fileName()),
                                                note.errorString()));
        return {};
    }

    PlacementLog log;
    bool placed = log.makeFolder(campaignsFolder);
    for (const Placement& placement : std::as_const(placements)) {
        const QString folder = gameFolder + QLatin1Char('/') + placement.folder;
        // Once a step fails, the short circuit skips all later ones, so the log's failure is that
        // of the first failed step.
        placed = placed && log.makeFolder(folder) &&
                 log.move(staged + QLatin1Char('/') + placement.staged,
                          folder + QLatin1Char('/') + placement.fileName);
    }
    placed = placed && log.move(staged, campaignsFolder + QLatin1Char('/') + title);
    if (!placed) {
        messages.show(
            Texts::downloadNotWritten(QDir::toNativeSeparators(log.failedPath()), log.failure()));
        log.undo();
        return {};
    }
    // Saved last, so that the list file does not name a campaign whose files are not yet in place.
    if (!registerRecord(holding, title, paths)) {
        log.undo();
        return {};
    }

    const QString shownFolder = toFileSystemPath(folderText);
    // The order decides which message wins: no set, then too many files, then plain success. The
    // count shown there covers moved files, not those already present.
    if (paths.isEmpty())
        messages.show(Texts::campaignAddedWithoutSet(title, QDir::toNativeSeparators(shownFolder)));
    else if (setFiles.size() > fileSlotsPerRecord)
        messages.show(Texts::campaignFull());
    else
        messages.show(
            Texts::campaignAdded(title, QDir::toNativeSeparators(shownFolder), placements.size()));
    return {true, title};
}

} // namespace tavrin
