#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Every message the program shows, in one place. Captions and tooltips stand in their
// window's own file.
namespace tavrin::Texts {

QString listFileNotFound(const QString& gameFolder);

QString stockSetNotFound(const QString& gameFolder);

// Stock files that are in SSI, and could not be put in place; each with its reason.
QString stockFilesNotRestored(const QStringList& filesAndReasons);

QString listFileDamaged(const QString& backupName);

// The items after the last campaign were not taken into the next one.
QString listFileSurplusLeftOut();

// Items out of place: what was read may put a title among the files, or a file in a title.
QString listFileDamagedShifted(const QString& backupName);

// A file with bytes but no item in them: a byte-order mark alone, or one cut short.
QString listFileNotAList(const QString& backupName);

QString listFileDamagedPastBound(const QString& backupName, qsizetype kept, qsizetype leftOut);

// Lines that hold no item, found by the file's one item per line.
QString listFileLinesSetAside(const std::vector<qsizetype>& lines, qsizetype count,
                              const QString& backupName);

QString listFileTooLarge(const QString& listFile);

QString listFileUnreadable(const QString& listFile, const QString& reason);

QString listFileNotSavedUnreadable(const QString& listFile);

QString listFileChangedOutside(const QString& backupName);

QString listFileChangedNotKept(const QString& backupName);

QString listFileRestoredAfterCrash();

// Tavrin stopped during a save in place, and the file was changed after that: it stays as it
// is, and the copy from before that save is kept too.
QString listFileChangedSinceCrash(const QString& keptAs);

// The copy kept before an unfinished save is not what its note says it holds.
QString listFileCrashCopyNotWhole(const QString& keptAs);

QString listFileNotRestoredAfterCrash(const QString& dataFolder);

// The list file exists, and could not be written: not found would send the user looking for it.
QString listFileNotWritten(const QString& reason);

QString listFileNoCrashCopy(const QString& dataFolder);

// The start named another backup than the one the copy went to.
QString damagedListFileKeptElsewhere(const QString& backupName, const QString& announced);

QString listFileBackupFailed(const QString& backupName);

QString textCannotBeSaved(const QString& text);

QString campaignNotFound();

QString titleMissing();

QString shortcutMenuEntry();

QString shortcutMade(const QString& file);

// file is empty when there was no folder to make it in.
QString shortcutNotMade(const QString& file, const QString& reason);

// After the platform's own text for a copy that failed. targetName starts with a backslash.
QString copyFailed(const QString& targetName, const QString& slotText);

// Names every program the start looked for, in the order it looked.
QString gameNotFound(const QString& gameFolder);

// The game's program is there, and the system would not run it.
QString gameNotStarted(const QString& program, const QString& reason);

// Before the game starts, where the launcher that keeps the game folder names a wine that is gone.
QString launcherWineNotFound(const QString& launcher, const QString& wine);

// Before Start, when the picked campaign lacks something the game needs: one item per line.
QString campaignMissesFiles(const QStringList& missing);

// When the program picked with "Start with…" could not be remembered; the game still starts.
QString pickedProgramNotKept(const QString& file);

// Before the game starts, once per campaign, where a DLL loader lays the update folder over the
// game's own. files: one per line.
QString overlayShadowsCampaign(const QString& files);

// The last line of --help in a game folder: how Start runs the game there.
QString gameStartInUse(const QString& program, const QStringList& arguments,
                       const QString& workingFolder);

// Instead of starting a game program that Windows cannot load. libraries: the ones not found.
QString gameLibrariesMissing(const QString& program, const QStringList& libraries);

QString startAnyway();

QString cancelStart();

// In place of the platform's text, for a stored target that may not be written.
QString fileNameNotAllowed(const QString& targetName);

QString stockFileHasNoCopy(const QString& fileName);

QString campaignFull();

QString reviewCampaignFull();

QString assembleFirst();

// A file of the list file's family or one Tavrin keeps for an added campaign, picked on a page.
QString ownFileRefused(const QString& fileName);

QString titleTaken(const QString& title);

QString textTooLong();

// A title or path with a double quote, or with a character the list file's code page lacks.
QString textNotStorable(const QString& text);

QString gameFolderInUse(const QString& gameFolder);

// Started with no game folder around it, when one was found in a launcher's Wine prefix.
QString gameFolderTaken(const QString& folder, const QString& where);

// Above the game folders found, when several were.
QString pickGameFolder();

// The start found the game's program in none of the three folders it looks in. above is
// empty when Tavrin's own folder is a root.
QString gameFolderNotFound(const QStringList& programNames, const QString& current,
                           const QString& own, const QString& above);

// The installed Linux program, started outside a game folder, found none in the launchers'
// Wine prefixes either. It has no Tavrin folder to move: it is started in the game folder.
QString gameFolderNotFoundInPrefixes(const QStringList& programNames, const QString& current);

QString gameFolderNotStorable(const QString& gameFolder);

// The game folder's lock.
QString gameFolderNotLockable(const QString& gameFolder);

// A copy started to add a download, when the copy running in the game folder did not take it.
QString downloadNotHandedOver(const QString& download, const QString& gameFolder);

// A game folder file that came from neither SSI nor a campaign, copied before it was replaced.
QString gameFileKept(const QString& targetName, const QString& copy);

QString gameFileNotKept(const QString& targetName, const QString& copy, const QString& reason);

QString campaignFolderNotStorable(const QString& folder);

} // namespace tavrin::Texts

// Adding a campaign from a download, and taking one off the list.
namespace tavrin::Texts {

QString addMenuEntry();

QString removeMenuEntry();

QString aboutMenuEntry();

QString startWithMenuEntry();

QString copyListMenuEntry();

QString downloadNotFound(const QString& download);

QString downloadDamaged(const QString& download, const QString& reason);

QString downloadHasPassword(const QString& download);

QString downloadEntryRefused(const QString& download, const QString& entry, const QString& reason);

QString downloadTooBig(const QString& download, qint64 limitBytes);

QString downloadTooManyEntries(const QString& download, int limit);

QString downloadBomb(const QString& download);

QString downloadEmpty(const QString& download);

QString downloadNotWritten(const QString& path, const QString& reason);

// placed: how many files its scenario set and map pictures hold, put into the game's SCENARIO
// and MAP folders when the campaign is started.
QString campaignAdded(const QString& title, const QString& folder, qsizetype placed);

QString campaignAddedWithoutSet(const QString& title, const QString& folder);

QString chooseVariantCaption();

QString chooseVariantText();

QString addProgressText(const QString& download);

QString addFileDialogCaption();

QString addFileDialogFilter();

// The endings of the archives a download comes in, as --help names them: ".zip, .7z or .rar".
QString archiveEndingsInWords();

QString removeQuestion(const QString& title);

QString removeQuestionWithFiles(const QString& title);

QString removeFilesOption(const QString& folder, qsizetype files);

// files: one per line, each with why it was kept.
QString removeKeepsFiles(const QString& files);

// files: one per line.
QString removeFilesFailed(const QString& files);

} // namespace tavrin::Texts

// Start's placing of an added campaign's scenario set and map pictures into the game's SCENARIO
// and MAP folders, and its taking out at the next start.
namespace tavrin::Texts {

// files: one per line.
QString placedFilesChanged(const QString& files, const QString& keptFolder);

// files: one per line, each with its reason.
QString placedSetNotTakenOut(const QString& files);

// files: one per line, each with its reason.
QString earlierSetInTheWay(const QString& files);

// notTakenBack: one per line, each with its reason; empty when everything placed went again.
QString campaignNotPlaced(const QString& file, const QString& reason, const QString& notTakenBack);

// The reasons in the messages above.
QString placedSetNoteUnreadable();

QString placementFolderIsLink();

QString placementNotAFolder();

QString placementFolderNotMade();

QString placementFileUnreadable();

QString placementFileChangedWhileCopied();

QString placementNameTaken();

} // namespace tavrin::Texts

// Campaign folders: an add or a removal cut short, and campaigns of the earlier version.
namespace tavrin::Texts {

QString downloadNotAnArchive(const QString& download);

QString downloadCaseOnlyPair(const QString& download, const QString& first, const QString& second);

// files: one per line, as the download holds them.
QString downloadScenarioNamesClash(const QString& download, const QString& files);

QString downloadHoldsGameFolder(const QString& download);

// Why a file of a campaign was kept when it was removed; one line of removeKeepsFiles.
QString keptAsChanged(const QString& file);

QString keptAsUsed(const QString& file);

QString keptAsLink(const QString& file);

QString removalNotWritten(const QString& path, const QString& reason);

QString noteNotFollowed(const QString& note);

// A change a stopped run left unfinished, finished or taken back at this start. steps: what
// could not be done, one per line; empty when all went well.
QString addFinished(const QString& title);

QString addTakenBack(const QString& title);

QString removalFinished(const QString& title);

QString removalTakenBack(const QString& title);

// One line of changeStepsFailed each: a file or folder and why.
QString stepNotDeleted(const QString& path);

QString stepNotMovedBack(const QString& path);

QString stepJournalNotOurs(const QString& journal);

// steps: one per line, each a path and why it could not be done.
QString changeStepsFailed(const QString& steps);

// files: one per line, below the game folder.
QString campaignFilesLeftInGameFolders(const QString& files);

// A stock file put into the game folder by hand (a newer Panzer2.dat, a patch): asked at start
// whether it is to be the stock file from now on.
QString stockFileUpgraded(const QString& targetName);

QString keepAsStock();

QString putStockBack();

QString upgradeMadeStock(const QString& targetName, const QString& copy);

// path: the copy or folder that could not be written.
QString upgradeNotMadeStock(const QString& targetName, const QString& path, const QString& reason);

// The move of earlier campaigns' files: what a note names that is not its campaign's alone.
QString earlierNoteNamesOthersFiles(const QString& files);

} // namespace tavrin::Texts
