/*
 * Takes a campaign's record off the list file and, when asked, deletes the files its add put in
 * its folder. FindForRemoval only looks: it leads from the record to a folder with a note and
 * sorts the noted files into removable and kept. RemoveCampaign looks again, writes a journal,
 * saves the list without the record, deletes the files and then the journal. Because the journal
 * comes before the save and the deletions after it, the next start can tell from the list file's
 * state whether to finish an interrupted removal or drop it.
 */
#include "RemoveCampaign.h"

#include "CampaignFiles.h"
#include "CampaignManifest.h"
#include "ChangeJournal.h"
#include "NoteDigest.h"
#include "holding/Holding.h"
#include "holding/RecordLayout.h"
#include "holding/Texts.h"
#include "platform/files/ExistingSpelling.h"
#include "platform/files/UnfollowedFile.h"
#include "platform/text/OwnFileNames.h"
#include "platform/text/PathText.h"
#include "registry/ListFilePath.h"
#include "registry/SaveAndReload.h"
#include "registry/StoreRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace tavrin {

namespace {

// cleanPath also settles doubled slashes and "..", so "C:/Game/x/../A" and "c:/game/a" compare
// equal.
QString comparable(const QString& fileSystemPath)
{
    return QDir::cleanPath(fileSystemPath).toLower();
}

// The folder below Campaigns in which every file of the record lies, in lower case; empty when
// they lie elsewhere, or in more than one. Compared as the file system names them, since a path
// the program stored and one picked on the folder page may be written otherwise.
QString folderOfFiles(const Holding& holding, SlotIndex nameSlot, bool& hasFiles)
{
    // The ending slash keeps a neighbour whose name merely begins the same from matching.
    const QString campaigns =
        comparable(toFileSystemPath(joinPath(holding.GameFolder, ownNames::campaignsFolder()))) +
        QLatin1Char('/');
    QString folder;
    // Lets the caller tell a record without files from one whose files share no folder, since both
    // return an empty name.
    hasFiles = false;
    for (const SlotIndex slot : fileSlotsOf(nameSlot)) {
        if (holding.Slots(slot).isEmpty())
            continue;
        hasFiles = true;
        const QString path = comparable(toFileSystemPath(holding.Slots(slot)));
        if (!path.startsWith(campaigns))
            return {};
        const QString rest = path.mid(campaigns.size());
        const qsizetype slash = rest.indexOf(QLatin1Char('/'));
        // A file directly in Campaigns has no slash in `rest` and is refused. "alpha/a.scn" gives
        // "alpha"; a later "beta/b.scn" differs and makes the whole result empty.
        if (slash <= 0 || (!folder.isEmpty() && rest.left(slash) != folder))
            return {};
        folder = rest.left(slash);
    }
    return folder;
}

// The folder whose note bears the title exactly, for a record without files; never one in which
// the files of another record lie (a campaign renamed since, whose old title was taken again).
QString folderOfTitle(const Holding& holding, const QString& campaignsFolder, const QString& title)
{
    QSet<QString> claimed;
    for (const SlotIndex k : nameSlotsUpTo(holding.SlotCount)) {
        bool hasFiles = false;
        const QString folder = folderOfFiles(holding, k, hasFiles);
        if (!folder.isEmpty())
            claimed.insert(folder);
    }
    const QStringList folders =
        QDir(campaignsFolder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& folder : folders) {
        if (claimed.contains(folder.toLower()))
            continue;
        CampaignManifest note;
        if (readManifest(campaignsFolder + QLatin1Char('/') + folder + QLatin1Char('/') +
                             ownNames::campaignNote(),
                         note) &&
            note.title == title)
            return folder;
    }
    return {};
}

// Every file that another record or another campaign's note names, comparable.
QSet<QString> namedElsewhere(const Holding& holding, SlotIndex nameSlot,
                             const QString& campaignsFolder, const QString& ownFolder)
{
    QSet<QString> named;
    for (const SlotIndex k : nameSlotsUpTo(holding.SlotCount)) {
        for (const SlotIndex slot : fileSlotsOf(k)) {
            // The record's own files are left out, or each of them would count as used by another.
            if (k != nameSlot && !holding.Slots(slot).isEmpty())
                named.insert(comparable(toFileSystemPath(holding.Slots(slot))));
        }
    }
    const QStringList folders =
        QDir(campaignsFolder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& folder : folders) {
        // The comparison heeds case, so ownFolder must be spelled as the file system lists it.
        // Otherwise the campaign's own note would be read as another's, and all its files would be
        // kept.
        if (folder == ownFolder)
            continue;
        const QString path = campaignsFolder + QLatin1Char('/') + folder;
        CampaignManifest other;
        if (!readManifest(path + QLatin1Char('/') + ownNames::campaignNote(), other))
            continue;
        for (const CampaignManifest::NotedFile& file : std::as_const(other.files)) {
            const QStringList parts = notedPathParts(file.path);
            if (!parts.isEmpty())
                named.insert(comparable(path + QLatin1Char('/') + parts.join(QLatin1Char('/'))));
        }
    }
    return named;
}

// Takes the record out and saves the list file; on failure the store is as it was.
bool removeRecord(Holding& holding, SlotIndex nameSlot)
{
    const SlotIndex reviewSlot = holding.ReviewSlot;
    const QStringList removed = TakeOutRecord(holding, nameSlot);
    // The records after the removed one move down by slotsPerRecord, so a review slot above it
    // must follow. The old value is put back together with the record when the save fails.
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
    // With an empty title the search for files ends here, though nameSlot may be set.
    if (removal.nameSlot < 0 || title.isEmpty())
        return removal;

    const QString gameFolder = toFileSystemPath(holding.GameFolder);
    const QString campaignsFolder =
        gameFolder + QLatin1Char('/') +
        existingSpelling(holding.GameFolder, ownNames::campaignsFolder());
    bool hasFiles = false;
    const QString fromFiles = folderOfFiles(holding, removal.nameSlot, hasFiles);
    // folderOfFiles returns lower case, so the spelling on disk is looked up for the exact
    // comparisons below. A record that has files is never matched by title, even when they share
    // no folder.
    const QString folderName = hasFiles
                                   ? CaseInsensitiveEntries::of(campaignsFolder).find(fromFiles)
                                   : folderOfTitle(holding, campaignsFolder, title);
    if (folderName.isEmpty() || notedPathParts(folderName).size() != 1 ||
        isLinkEntry(campaignsFolder))
        return removal;
    const QString folder = campaignsFolder + QLatin1Char('/') + folderName;
    const QString notePath = folder + QLatin1Char('/') + ownNames::campaignNote();
    CampaignManifest manifest;
    // A note must name the folder it lies in, so one copied into another folder does not count; a
    // note that names no folder is accepted.
    if (isLinkEntry(folder) || !QFileInfo(folder).isDir() || !readManifest(notePath, manifest) ||
        (!manifest.folder.isEmpty() && manifest.folder != folderName))
        return removal;

    // Another record whose files lie there too (one registered by hand with a file of this
    // folder): the campaign is the one that bears the note's title, and the other takes nothing.
    if (hasFiles && manifest.title != title) {
        // This applies only while another record shares the folder. A campaign renamed since its
        // add also differs from the note's title, but still gets its folder when it is alone
        // there.
        for (const SlotIndex k : nameSlotsUpTo(holding.SlotCount)) {
            bool otherHasFiles = false;
            if (k != removal.nameSlot && folderOfFiles(holding, k, otherHasFiles) == fromFiles)
                return removal;
        }
    }

    // Set before the note's paths are judged, so that the caller can tell a note not followed from
    // a campaign that has none.
    removal.fromDownload = true;
    removal.folder = folder;
    bool outside = !manifest.placed.isEmpty() || !manifest.used.isEmpty();
    // An empty result means a path that is not accepted as lying below the folder. One such path
    // stops the deletion of all files, and the loop further down can rely on every path having
    // parts.
    for (const CampaignManifest::NotedFile& noted : std::as_const(manifest.files))
        outside = outside || notedPathParts(noted.path).isEmpty();
    if (outside) {
        removal.noteNotFollowed = QDir::toNativeSeparators(notePath);
        return removal;
    }

    const QSet<QString> shared =
        namedElsewhere(holding, removal.nameSlot, campaignsFolder, folderName);
    for (const CampaignManifest::NotedFile& noted : std::as_const(manifest.files)) {
        const QStringList parts = notedPathParts(noted.path);
        const QString path = folder + QLatin1Char('/') + parts.join(QLatin1Char('/'));
        // exists() follows links and is false for one whose target is missing, so the link itself
        // is asked about too; such an entry is then judged below, not passed over as gone.
        if (!QFileInfo::exists(path) && !isLinkEntry(path))
            continue; // gone already
        const QString shown = QDir::toNativeSeparators(path);
        if (passesThroughLink(folder, parts)) {
            removal.kept.append(Texts::keptAsLink(shown));
            continue;
        }
        // Comes before the check of the bytes, so a file still as the add put it stays when
        // something else names it.
        if (shared.contains(comparable(path))) {
            removal.kept.append(Texts::keptAsUsed(shown));
            continue;
        }
        const std::optional<quint64> now = contentHashOfUnlinkedFile(path);
        // A file that cannot be hashed, or that the note gives no digest for, cannot be shown to
        // be the add's own, so it counts as changed and stays.
        if (!now || !noted.digest || *now != *noted.digest) {
            removal.kept.append(Texts::keptAsChanged(shown));
            continue;
        }
        // Both lists grow together; RemoveCampaign pairs them by index.
        removal.removable.append(noted.path);
        removal.removableDigests.append(*now);
    }
    return removal;
}

bool RemoveCampaign(Holding& holding, const CampaignRemoval& asked, bool alsoFiles, StepStop* stop)
{
    // The slot must still hold the title that was asked about, or another record would be taken
    // out.
    if (asked.nameSlot < 0 || holding.Slots(asked.nameSlot) != asked.title)
        return false;
    // Looked at again: the files may have changed while the question was open.
    const bool withFiles = alsoFiles && asked.fromDownload;
    const CampaignRemoval removal = withFiles ? FindForRemoval(holding, asked.title) : asked;
    // When the second look no longer finds a note it can follow, only the record goes and no
    // journal is written.
    const bool deletes = withFiles && removal.fromDownload && removal.noteNotFollowed.isEmpty();

    const QString gameFolder = toFileSystemPath(holding.GameFolder);
    const QString journalPath = gameFolder + QLatin1Char('/') + ownNames::removalJournal();
    if (deletes) {
        ChangeJournal journal;
        journal.add("title", removal.title);
        journal.add("folder", QDir(gameFolder).relativeFilePath(removal.folder));
        // Must be taken before removeRecord saves the list file: the next start reads an unchanged
        // state as a removal that did not happen, and a changed one as a removal to finish.
        journal.add("list", listFileStateText(toFileSystemPath(listFilePath(holding))));
        for (qsizetype i = 0; i < removal.removable.size(); ++i)
            journal.add("file", QString::fromLatin1(digestText(removal.removableDigests.at(i))) +
                                    QLatin1Char(' ') + removal.removable.at(i));
        QString reason;
        if (!writeJournal(journalPath, removalJournalFirstLine(), journal, reason)) {
            holding.services.messages.show(
                Texts::removalNotWritten(QDir::toNativeSeparators(journalPath), reason));
            return false;
        }
        if (stopsHere(stop))
            return false;
    }
    {
        // What the save says shows once the journal is gone again.
        const MessagesHeldBack heldBack(holding.services.heldMessages);
        if (!removeRecord(holding, asked.nameSlot)) {
            // The record is back in its place and no file was touched, so there is nothing for the
            // next start to finish.
            if (deletes)
                QFile::remove(journalPath);
            return false;
        }
    }
    // The saved list file no longer has the record, so every return from here on is true, even
    // when files could not be deleted.
    if (stopsHere(stop))
        return true;
    if (!deletes) {
        if (withFiles && !removal.noteNotFollowed.isEmpty())
            holding.services.messages.show(Texts::noteNotFollowed(removal.noteNotFollowed));
        return true;
    }

    QList<CampaignManifest::NotedFile> files;
    for (qsizetype i = 0; i < removal.removable.size(); ++i)
        files.append({removal.removable.at(i), removal.removableDigests.at(i)});
    const QStringList failed = deleteCampaignFiles(removal.folder, files, stop);
    if (stop && stop->stopped())
        return true;
    // The journal goes even when some files could not be deleted: they are named in the message
    // below, and the next start does not try them again.
    QFile::remove(journalPath);
    if (stopsHere(stop))
        return true;
    if (!failed.isEmpty())
        holding.services.messages.show(Texts::removeFilesFailed(failed.join(QLatin1Char('\n'))));
    if (!removal.kept.isEmpty())
        holding.services.messages.show(
            Texts::removeKeepsFiles(removal.kept.join(QLatin1Char('\n'))));
    return true;
}

} // namespace tavrin
