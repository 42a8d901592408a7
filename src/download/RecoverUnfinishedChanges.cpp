/*
 * Reads the journals that an add and a removal leave in the game folder, and settles each by
 * comparing the list file's present state with the one the journal recorded. A changed list file
 * means the change had been saved and is finished; an unchanged one means it is taken back. The
 * add comes first, then the removal, the left staging folders and the files of earlier campaigns.
 * All of them fill one Report, which becomes a single message at the end.
 */
#include "RecoverUnfinishedChanges.h"

#include "CampaignFiles.h"
#include "CampaignManifest.h"
#include "ChangeJournal.h"
#include "EarlierCampaigns.h"
#include "NoteDigest.h"
#include "StagingFolder.h"
#include "holding/Holding.h"
#include "holding/Texts.h"
#include "platform/files/UnfollowedFile.h"
#include "platform/text/OwnFileNames.h"
#include "platform/text/PathText.h"
#include "registry/ListFilePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavrin {

namespace {

// Passed by reference through both recoveries. `failed` only grows, which lets recoverAdd tell its
// own failures by comparing the count before and after.
struct Report
{
    QStringList done;      // what was finished or taken back
    QStringList failed;    // steps that could not be done: a path and why
    EarlierFilesLeft left; // files of earlier campaigns left where they were
};

void removeJournal(const QString& path, Report& report)
{
    if (!QFile::remove(path))
        report.failed.append(Texts::stepNotDeleted(QDir::toNativeSeparators(path)));
}

// A name a journal gives for one entry of a folder; empty when it is anything else.
QString singleName(const QString& name)
{
    return notedPathParts(name).size() == 1 ? name : QString();
}

void recoverAdd(const QString& gameFolder, const QString& listFile, Report& report)
{
    const QString journalPath = gameFolder + QLatin1Char('/') + ownNames::addJournal();
    const std::optional<ChangeJournal> journal = readJournal(journalPath, addJournalFirstLine());
    if (!journal)
        return;
    // The name leads to a folder that is removed, so it must be a single path part and begin with
    // the staging prefix; anything else leaves `staging` empty.
    const QString stagingName = singleName(journal->value("staging"));
    const QString staging = stagingName.startsWith(ownNames::stagingPrefix(), Qt::CaseInsensitive)
                                ? gameFolder + QLatin1Char('/') + stagingName
                                : QString();
    if (!journal->complete()) {
        // Cut short while it was written: nothing was moved yet.
        if (!staging.isEmpty())
            removeStagingFolder(staging);
        removeJournal(journalPath, report);
        return;
    }
    const QString title = journal->value("title");
    const QString campaignsName = singleName(journal->value("campaigns"));
    const QString folderName = singleName(journal->value("folder"));
    // These names decide what is moved and deleted, so a complete journal with one missing or
    // malformed is reported and left in place, and no folder is touched.
    if (staging.isEmpty() || campaignsName.isEmpty() || folderName.isEmpty()) {
        report.failed.append(Texts::stepJournalNotOurs(QDir::toNativeSeparators(journalPath)));
        return;
    }
    const QString campaigns = gameFolder + QLatin1Char('/') + campaignsName;
    const QString folder = campaigns + QLatin1Char('/') + folderName;
    const QString staged = staging + QStringLiteral("/files");
    const qsizetype failedBefore = report.failed.size();

    if (listFileStateText(listFile) != journal->value("list")) {
        // The list file was saved with the campaign: only the staging folder is left to go.
        if (QFileInfo::exists(staging) && !removeStagingFolder(staging))
            report.failed.append(Texts::stepNotDeleted(QDir::toNativeSeparators(staging)));
        if (report.failed.size() == failedBefore)
            removeJournal(journalPath, report);
        report.done.append(Texts::addFinished(title));
        return;
    }

    CampaignManifest note;
    // The folder counts as this add's only when neither it nor its parent is a link and its note
    // gives the very name the journal does. Otherwise it is left alone, since it may belong to
    // something else.
    const bool ours = !isLinkEntry(campaigns) && !isLinkEntry(folder) &&
                      readManifest(folder + QLatin1Char('/') + ownNames::campaignNote(), note) &&
                      note.folder == folderName;
    if (ours) {
        // With the staging folder there and its "files" gone, the campaign folder can be renamed
        // back to that place in one step, and then goes with the staging folder below.
        if (isStagingFolder(staging) && !QFileInfo::exists(staged)) {
            if (!QDir().rename(folder, staged))
                report.failed.append(Texts::stepNotMovedBack(QDir::toNativeSeparators(folder)));
        } else {
            // Without that place to return to, the files are deleted one by one by the note.
            for (const QString& path : deleteCampaignFiles(folder, note.files))
                report.failed.append(Texts::stepNotDeleted(path));
        }
    }
    // rmdir removes only an empty folder, so one that holds other campaigns stays, and its failure
    // is not reported.
    if (journal->value("made") == QLatin1String("yes") && !isLinkEntry(campaigns))
        QDir().rmdir(campaigns);
    if (QFileInfo::exists(staging) && !removeStagingFolder(staging))
        report.failed.append(Texts::stepNotDeleted(QDir::toNativeSeparators(staging)));
    if (report.failed.size() == failedBefore)
        removeJournal(journalPath, report);
    report.done.append(Texts::addTakenBack(title));
}

void recoverRemoval(const QString& gameFolder, const QString& listFile, Report& report)
{
    const QString journalPath = gameFolder + QLatin1Char('/') + ownNames::removalJournal();
    const std::optional<ChangeJournal> journal =
        readJournal(journalPath, removalJournalFirstLine());
    if (!journal)
        return;
    const QString title = journal->value("title");
    // Cut short while it was written, or the list file not saved: nothing was deleted.
    if (!journal->complete() || listFileStateText(listFile) == journal->value("list")) {
        removeJournal(journalPath, report);
        // A journal cut short goes without a word, as the removal had not got past writing it;
        // only a complete one is told as taken back.
        if (journal->complete())
            report.done.append(Texts::removalTakenBack(title));
        return;
    }
    // The journal holds the folder with forward slashes, so they are turned into the backslashes
    // of noted paths before splitting. Exactly two parts are needed: "Campaigns/Alpha" passes,
    // "Campaigns" alone does not.
    const QStringList folderParts = notedPathParts(
        QString(journal->value("folder")).replace(QLatin1Char('/'), QLatin1Char('\\')));
    if (folderParts.size() != 2 || passesThroughLink(gameFolder, folderParts)) {
        report.failed.append(Texts::stepJournalNotOurs(QDir::toNativeSeparators(journalPath)));
        return;
    }
    QList<CampaignManifest::NotedFile> files;
    for (const QString& line : journal->values("file")) {
        // A line that does not parse is skipped, so the file it meant is not deleted.
        if (const auto noted = notedFileFrom(line.toUtf8()))
            files.append(*noted);
    }
    const QString folder = gameFolder + QLatin1Char('/') + folderParts.join(QLatin1Char('/'));
    const QStringList failed = deleteCampaignFiles(folder, files);
    for (const QString& path : failed)
        report.failed.append(Texts::stepNotDeleted(path));
    // After a failure the journal stays, and the next start goes through the same list again.
    if (failed.isEmpty())
        removeJournal(journalPath, report);
    report.done.append(Texts::removalFinished(title));
}

} // namespace

void RecoverUnfinishedChanges(Holding& holding)
{
    const QString gameFolder = toFileSystemPath(holding.GameFolder);
    const QString listFile = toFileSystemPath(listFilePath(holding));
    Report report;
    recoverAdd(gameFolder, listFile, report);
    recoverRemoval(gameFolder, listFile, report);
    // Must follow recoverAdd, which may still need the staging folder to move a campaign back
    // into.
    removeLeftStaging(gameFolder);
    report.left = MoveEarlierCampaignsIntoTheirFolders(holding);

    QStringList parts = report.done;
    if (!report.failed.isEmpty())
        parts.append(Texts::changeStepsFailed(report.failed.join(QLatin1Char('\n'))));
    if (!report.left.changed.isEmpty())
        parts.append(
            Texts::campaignFilesLeftInGameFolders(report.left.changed.join(QLatin1Char('\n'))));
    if (!report.left.others.isEmpty())
        parts.append(
            Texts::earlierNoteNamesOthersFiles(report.left.others.join(QLatin1Char('\n'))));
    if (!parts.isEmpty())
        holding.services.messages.show(parts.join(QStringLiteral("\n\n")));
}

} // namespace tavrin
