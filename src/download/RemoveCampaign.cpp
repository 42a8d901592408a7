/*
 * Takes a campaign's record off the list and, if asked, deletes its folder and the files it placed
 * in the game folder. FindForRemoval() reads the campaign's note and sorts the placed files into
 * removable and kept. RemoveCampaign() repeats that lookup, saves the shortened list and only then
 * deletes files. A file that cannot be deleted does not bring the record back: it is named in a
 * message and the result is still true.
 */
#include "RemoveCampaign.h"

#include "AddFromDownload.h"
#include "CampaignManifest.h"
#include "holding/Holding.h"
#include "holding/RecordLayout.h"
#include "holding/Texts.h"
#include "platform/EntryName.h"
#include "platform/FileFingerprint.h"
#include "platform/PathText.h"
#include "registry/SaveAndReload.h"
#include "registry/StoreRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace tavrin {

namespace {

// A placed path as a note may name it: a file directly in SCENARIO or MAP.
bool isPlaceablePath(const QString& path)
{
    // Exactly two parts, with the folder in upper case: MAP\HILL.SHP can pass, while map\HILL.SHP,
    // MAP\OLD\HILL.SHP and HILL.SHP fail.
    const QStringList parts = path.split(QLatin1Char('\\'));
    return parts.size() == 2 &&
           (parts.constFirst() == QLatin1String("SCENARIO") ||
            parts.constFirst() == QLatin1String("MAP")) &&
           refusedEntryName(parts.constLast()).isEmpty() &&
           entryNameParts(parts.constLast()).size() == 1;
}

// The file in the game folder that the game takes for the placed path, found as Windows does.
QString placedFileIn(const QString& gameFolder, const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('\\'));
    const QString folder = gameFolder + QLatin1Char('/') + parts.constFirst();
    const QStringList entries =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        // Where the file system minds case, MAP\HILL.SHP in a note still finds hill.shp, and the
        // path returned has the spelling on disk, which the deletion needs.
        if (entry.compare(parts.constLast(), Qt::CaseInsensitive) == 0)
            return folder + QLatin1Char('/') + entry;
    }
    return {};
}

// The placed paths, in lower case, that the notes of the other campaigns name.
QSet<QString> namedElsewhere(const QString& campaignsFolder, const QString& ownFolderName)
{
    QSet<QString> named;
    const QStringList folders =
        QDir(campaignsFolder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& folder : folders) {
        // Without this skip the campaign's own note would make all its files look shared, and none
        // would be removable.
        if (folder == ownFolderName)
            continue;
        CampaignManifest other;
        if (readManifest(campaignsFolder + QLatin1Char('/') + folder + QLatin1Char('/') +
                             manifestFileName(),
                         other)) {
            for (const CampaignManifest::PlacedFile& file : std::as_const(other.placed))
                named.insert(file.path.toLower());
            for (const CampaignManifest::PlacedFile& file : std::as_const(other.used))
                named.insert(file.path.toLower());
        }
    }
    return named;
}

// A file that cannot be read, or a note without its hash, never counts as unchanged.
bool stillAsPlaced(const QString& file, const std::optional<quint64>& digest)
{
    const QFileInfo info(file);
    // isFile() follows links, so a link to a file needs its own check.
    if (file.isEmpty() || !info.isFile() || info.isSymLink() || !digest)
        return false;
    const std::optional<quint64> now = contentHashOfFile(file, info.size());
    return now && *now == *digest;
}

// Takes the record out and saves the list file; on failure the store is as it was.
bool removeRecord(Holding& holding, SlotIndex nameSlot)
{
    const SlotIndex reviewSlot = holding.ReviewSlot;
    const QStringList removed = TakeOutRecord(holding, nameSlot);
    // The records behind the one taken out move down by one record, so a review slot beyond it
    // moves with them; one at or before nameSlot keeps its number.
    if (holding.ReviewSlot > nameSlot)
        holding.ReviewSlot -= slotsPerRecord;
    if (SaveStoreChange(holding))
        return true;
    InsertRecord(holding, nameSlot, removed);
    holding.ReviewSlot = reviewSlot;
    return false;
}

} // namespace

CampaignRemoval FindForRemoval(Holding& holding, const QString& title)
{
    CampaignRemoval removal;
    removal.title = title;
    removal.nameSlot = findRecord(holding.Slots, title, holding.SlotCount - slotsPerRecord);
    // The title also serves as a folder name below, so it must be a single plain entry name.
    // Returning here keeps nameSlot but leaves fromDownload false, so a registered record can
    // still be removed without its files.
    if (removal.nameSlot < 0 || title.isEmpty() || !refusedEntryName(title).isEmpty() ||
        entryNameParts(title).size() != 1)
        return removal;

    const QString gameFolder = toFileSystemPath(holding.GameFolder);
    const QString campaignsFolder = gameFolder + QLatin1Char('/') + campaignsFolderName();
    const QString folder = campaignsFolder + QLatin1Char('/') + title;
    const QFileInfo folderInfo(folder);
    CampaignManifest manifest;
    // The folder is found by title, and where case does not count "adler" would open the folder of
    // "Adler"; the exact comparison with the note's title tells them apart.
    if (!folderInfo.isDir() || folderInfo.isSymLink() ||
        !readManifest(folder + QLatin1Char('/') + manifestFileName(), manifest) ||
        manifest.title != title)
        return removal;

    removal.fromDownload = true;
    removal.folder = folder;
    const QSet<QString> shared = namedElsewhere(campaignsFolder, title);
    for (const CampaignManifest::PlacedFile& placed : std::as_const(manifest.placed)) {
        // Such a path goes into neither list, so it is neither deleted nor reported as kept.
        if (!isPlaceablePath(placed.path))
            continue;
        const QString file = placedFileIn(gameFolder, placed.path);
        if (file.isEmpty())
            continue; // gone already
        // The set holds lower-case paths, so the lookup must be lowered too. The cheap lookup
        // comes first: a file that another note names is kept without being hashed.
        if (!shared.contains(placed.path.toLower()) && stillAsPlaced(file, placed.digest))
            removal.removable.append(placed.path);
        else
            removal.kept.append(placed.path);
    }
    return removal;
}

bool RemoveCampaign(Holding& holding, const CampaignRemoval& asked, bool alsoFiles)
{
    // The slot may hold another record by now, so its title must still be the one asked about. The
    // test for -1 comes first, so that Slots() is not called with it.
    if (asked.nameSlot < 0 || holding.Slots(asked.nameSlot) != asked.title)
        return false;
    // Looked at again: the files may have changed while the question was open.
    const bool withFiles = alsoFiles && asked.fromDownload;
    // This must precede removeRecord(): the lookup starts from the registered record and, once
    // that is gone, would come back with fromDownload false and nothing to delete.
    const CampaignRemoval removal = withFiles ? FindForRemoval(holding, asked.title) : asked;
    if (!removeRecord(holding, asked.nameSlot))
        return false;
    if (!withFiles || !removal.fromDownload)
        return true;

    const QString gameFolder = toFileSystemPath(holding.GameFolder);
    QStringList failed;
    for (const QString& path : removal.removable) {
        const QString file = placedFileIn(gameFolder, path);
        if (!file.isEmpty() && !QFile::remove(file))
            failed.append(QDir::toNativeSeparators(file));
    }
    if (!QDir(removal.folder).removeRecursively())
        failed.append(QDir::toNativeSeparators(removal.folder));
    // At most one message is shown, so kept files are mentioned only when no deletion failed.
    if (!failed.isEmpty())
        holding.services.messages.show(Texts::removeFilesFailed(failed.join(QLatin1Char('\n'))));
    else if (!removal.kept.isEmpty())
        holding.services.messages.show(
            Texts::removeKeepsFiles(removal.kept.join(QLatin1Char('\n'))));
    return true;
}

} // namespace tavrin
