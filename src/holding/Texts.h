#pragma once

#include "platform/ProcessStarter.h"
#include <QString>

#include <QStringList>

#include <vector>

// Every message the program shows, in one place. Captions and tooltips stand in their
// window's own file.
namespace tavrin::Texts {

inline QString listFileNotFound(const QString& gameFolder)
{
    return QStringLiteral("The file \\Tavrin.txt was not found, is the path ") + gameFolder +
           QStringLiteral(" correct?");
}

inline QString stockSetNotFound(const QString& gameFolder)
{
    return QStringLiteral(
               "Either the SSI folder or one of it's files  was not found, is the path ") +
           gameFolder + QStringLiteral(" correct?");
}

// Stock files that are in SSI, and could not be put in place; each with its reason.
inline QString stockFilesNotRestored(const QStringList& filesAndReasons)
{
    return QStringLiteral("These files of the game could not be put back from the SSI folder: ") +
           filesAndReasons.join(QStringLiteral(", ")) + QStringLiteral(".");
}

inline QString listFileDamaged(const QString& backupName)
{
    return QStringLiteral("The file \\Tavrin.txt is damaged. The campaigns it still holds were "
                          "kept, and the file will be copied to ") +
           backupName + QStringLiteral(" before it is next saved.");
}

// The items after the last campaign were not taken into the next one.
inline QString listFileSurplusLeftOut()
{
    return QStringLiteral(" The text after its last campaign is kept only in that copy.");
}

inline QString listFileDamagedWithSurplus(const QString& backupName)
{
    return listFileDamaged(backupName) + listFileSurplusLeftOut();
}

// Items out of place: what was read may put a title among the files, or a file in a title.
inline QString listFileDamagedShifted(const QString& backupName)
{
    return QStringLiteral("The file \\Tavrin.txt is damaged: some of its items are out of place, "
                          "so a title or a file may show where another belongs. It was read as "
                          "it stands, and the file will be copied to ") +
           backupName + QStringLiteral(" before it is next saved.");
}

// A file with bytes but no item in them: a byte-order mark alone, or one cut short.
inline QString listFileNotAList(const QString& backupName)
{
    return QStringLiteral("The file \\Tavrin.txt holds no list of campaigns Tavrin can read, so "
                          "the list starts empty. The file will be copied to ") +
           backupName + QStringLiteral(" before it is next saved.");
}

inline QString listFileDamagedPastBound(const QString& backupName, qsizetype kept,
                                        qsizetype leftOut)
{
    return QStringLiteral("The file \\Tavrin.txt is damaged, and holds more campaigns than "
                          "Tavrin reads from a damaged file. The first ") +
           QString::number(kept) + QStringLiteral(" were kept; the other ") +
           QString::number(leftOut) +
           QStringLiteral(" are kept only in the copy: the file will be copied to ") + backupName +
           QStringLiteral(" before it is next saved.");
}

// Lines that hold no item, found by the file's one item per line.
inline QString listFileLinesSetAside(const std::vector<qsizetype>& lines, qsizetype count,
                                     const QString& backupName)
{
    QStringList numbers;
    for (const qsizetype line : lines)
        numbers.append(QString::number(line));
    const qsizetype unnamed = count - numbers.size();
    QString named = numbers.join(QStringLiteral(", "));
    if (unnamed > 0)
        named += QStringLiteral(" and ") + QString::number(unnamed) + QStringLiteral(" more");
    else if (numbers.size() > 1)
        named = numbers.mid(0, numbers.size() - 1).join(QStringLiteral(", ")) +
                QStringLiteral(" and ") + numbers.last();
    return QStringLiteral("The file \\Tavrin.txt holds text that belongs to no campaign, on ") +
           (count == 1 ? QStringLiteral("line ") : QStringLiteral("lines ")) + named +
           QStringLiteral(". It was set aside, every campaign kept its title and files, and the "
                          "file will be copied to ") +
           backupName + QStringLiteral(" before it is next saved.");
}

inline QString listFileTooLarge(const QString& listFile)
{
    return QStringLiteral("The file ") + listFile +
           QStringLiteral(" is too large to be read into memory. It was left as it is, and "
                          "nothing will be saved to it until Tavrin is started again.");
}

inline QString listFileUnreadable(const QString& listFile, const QString& reason)
{
    return QStringLiteral("The file ") + listFile + QStringLiteral(" could not be read (") +
           reason + QStringLiteral("). Nothing will be saved to it until Tavrin is started again.");
}

inline QString listFileNotSavedUnreadable(const QString& listFile)
{
    return QStringLiteral("The file ") + listFile +
           QStringLiteral(" could not be read when Tavrin started, so the change was not saved.");
}

inline QString listFileChangedOutside(const QString& backupName)
{
    return QStringLiteral("The file \\Tavrin.txt was changed by another program while Tavrin "
                          "ran. That version was kept as ") +
           backupName + QStringLiteral(", and the change was saved.");
}

inline QString listFileChangedNotKept(const QString& backupName)
{
    return QStringLiteral("The file \\Tavrin.txt was changed by another program and could not "
                          "be copied to ") +
           backupName + QStringLiteral(", so it was not saved.");
}

inline QString listFileRestoredAfterCrash()
{
    return QStringLiteral("Tavrin stopped while it was saving \\Tavrin.txt, so the file was put "
                          "back as it was before that save.");
}

// Tavrin stopped during a save in place, and the file was changed after that: it stays as it
// is, and the copy from before that save is kept too.
inline QString listFileChangedSinceCrash(const QString& keptAs)
{
    return QStringLiteral("Tavrin stopped while it was saving \\Tavrin.txt, and the file was "
                          "changed after that, so it was left as it is. The file as it was "
                          "before that save was kept as ") +
           keptAs + QStringLiteral(".");
}

// The copy kept before an unfinished save is not what its note says it holds.
inline QString listFileCrashCopyNotWhole(const QString& keptAs)
{
    return QStringLiteral("Tavrin stopped while it was saving \\Tavrin.txt, but the copy it kept "
                          "before that save is not whole, so the file was left as it is. That "
                          "copy was kept as ") +
           keptAs + QStringLiteral(".");
}

inline QString listFileNotRestoredAfterCrash(const QString& dataFolder)
{
    return QStringLiteral("Tavrin stopped while it was saving \\Tavrin.txt, and the file as it "
                          "was before that save could not be put back now. Its copy stays in ") +
           dataFolder + QStringLiteral(", and Tavrin tries again at the next start.");
}

// The list file exists, and could not be written: not found would send the user looking for it.
inline QString listFileNotWritten(const QString& reason)
{
    return QStringLiteral("The file \\Tavrin.txt could not be written (") + reason +
           QStringLiteral("), so the change was not saved.");
}

inline QString listFileNoCrashCopy(const QString& dataFolder)
{
    return QStringLiteral("The file \\Tavrin.txt has to be written in place, and no copy of it "
                          "could be kept in ") +
           dataFolder +
           QStringLiteral(" in case Tavrin stops during the save, so the change was not saved.");
}

// The start named another backup than the one the copy went to.
inline QString damagedListFileKeptElsewhere(const QString& backupName, const QString& announced)
{
    return QStringLiteral("The damaged file \\Tavrin.txt was copied to ") + backupName +
           QStringLiteral(", not to ") + announced +
           QStringLiteral(", as another file took that name first.");
}

inline QString listFileBackupFailed(const QString& backupName)
{
    return QStringLiteral("The file \\Tavrin.txt is damaged and could not be copied to ") +
           backupName + QStringLiteral(", so it was not saved.");
}

inline QString textCannotBeSaved(const QString& text)
{
    return QStringLiteral("The file \\Tavrin.txt was not saved, it cannot hold the text \"") +
           text + QStringLiteral("\".");
}

inline QString campaignNotFound()
{
    return QStringLiteral("could not find the campaign/scenario listed");
}

inline QString titleMissing()
{
    return QStringLiteral("You must enter a name for the Campaign or Scenario");
}

inline QString shortcutMenuEntry()
{
    return QStringLiteral("Create a shortcut to start this campaign");
}

inline QString shortcutMade(const QString& file)
{
    return QStringLiteral("A shortcut to start this campaign was made at ") + file;
}

// file is empty when there was no folder to make it in.
inline QString shortcutNotMade(const QString& file, const QString& reason)
{
    const QString shortcut =
        file.isEmpty() ? QStringLiteral("The shortcut") : QStringLiteral("The shortcut ") + file;
    return shortcut + QStringLiteral(" could not be made. ") + reason;
}

// After the platform's own text for a copy that failed. targetName starts with a backslash.
inline QString copyFailed(const QString& targetName, const QString& slotText)
{
    return QStringLiteral("This file ") + targetName + QStringLiteral(" could not be copied  ") +
           slotText + QStringLiteral(" is the path correct?.");
}

// Names every program the start looked for, in the order it looked.
inline QString gameNotFound(const QString& gameFolder)
{
    return QStringLiteral("The file \\PG2UK102G.exe was not found, nor \\PG2UK220.EXE or "
                          "\\PANZER2.EXE, is the path ") +
           gameFolder + QStringLiteral(" correct?");
}

// The game's program is there, and the system would not run it.
inline QString gameNotStarted(const QString& program, const QString& reason)
{
    return QStringLiteral("The file ") + program + QStringLiteral(" could not be started: ") +
           reason;
}

// Before the game starts, where the launcher that keeps the game folder names a wine that is gone.
inline QString launcherWineNotFound(const QString& launcher, const QString& wine)
{
    return launcher + QStringLiteral(" runs this game with ") + wine +
           QStringLiteral(", which was not found: the game is started with the system's wine.");
}

// Before Start, when the picked campaign lacks something the game needs: one item per line.
inline QString campaignMissesFiles(const QStringList& missing)
{
    return QStringLiteral("The game may not run this campaign: it cannot find\n") +
           missing.join(QLatin1Char('\n')) + QStringLiteral("\n\nStart it anyway?");
}

// When the program picked with "Start with…" could not be remembered; the game still starts.
inline QString pickedProgramNotKept(const QString& file)
{
    return QStringLiteral("The program picked for this campaign could not be kept in ") + file +
           QStringLiteral(": it starts with it this time only.");
}

// Before the game starts, once per campaign, where a DLL loader lays the update folder over the
// game's own. files: one per line.
inline QString overlayShadowsCampaign(const QString& files)
{
    return QStringLiteral("A loader in the game folder lays its update folder over the game's "
                          "own, so these files there win over the campaign's, and the campaign "
                          "may show the wrong names or scenarios. To play it as it is, move them "
                          "out of the update folder:\n") +
           files;
}

// The last line of --help in a game folder: how Start runs the game there.
inline QString gameStartInUse(const QString& program, const QStringList& arguments,
                              const QString& workingFolder)
{
    QString text = QStringLiteral("Here Start runs ") + program;
    if (!arguments.isEmpty())
        text += QStringLiteral(" with ") + arguments.join(QLatin1Char(' '));
    return text + QStringLiteral(" in ") + workingFolder + QLatin1Char('.');
}

// Instead of starting a game program that Windows cannot load. libraries: the ones not found.
inline QString gameLibrariesMissing(const QString& program, const QStringList& libraries)
{
    for (const QString& library : libraries) {
        if (library.compare(QLatin1String("dplayx.dll"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("The game's program ") + program +
                   QStringLiteral(" needs DirectPlay (dplayx.dll), which this Windows does not "
                                  "have. Turn it on in Windows Features (Control Panel, Programs, "
                                  "Turn Windows features on or off, Legacy Components, "
                                  "DirectPlay), then start the campaign again.");
    }
    return QStringLiteral("The game's program ") + program + QStringLiteral(" needs ") +
           libraries.join(QStringLiteral(", ")) +
           QStringLiteral(", which Windows finds neither beside it nor among its own, so it "
                          "was not started.");
}

inline QString startAnyway()
{
    return QStringLiteral("Start");
}

inline QString cancelStart()
{
    return QStringLiteral("Cancel");
}

// In place of the platform's text, for a stored target that may not be written.
inline QString fileNameNotAllowed(const QString& targetName)
{
    return QStringLiteral("The file name ") + targetName +
           QStringLiteral(" is not allowed in the game folder.");
}

inline QString stockFileHasNoCopy(const QString& fileName)
{
    return QStringLiteral("The file ") + fileName +
           QStringLiteral(" is not in the SSI folder, so installing this campaign would overwrite "
                          "its only copy. Put it in the SSI folder first.");
}

inline QString campaignFull()
{
    return QStringLiteral(
        "A campaign holds nine files at most, the files not listed were left out.");
}

inline QString reviewCampaignFull()
{
    return QStringLiteral("This campaign already holds nine files, remove one first.");
}

inline QString assembleFirst()
{
    return QStringLiteral("Press Assemble files with the title shown before Register files.");
}

// A file of the list file's family or one Tavrin keeps for an added campaign, picked on a page.
inline QString ownFileRefused(const QString& fileName)
{
    return QStringLiteral("The file ") + fileName +
           QStringLiteral(" is one of Tavrin's own files, not a campaign's, so it was not added.");
}

inline QString titleTaken(const QString& title)
{
    return QStringLiteral("There is already a campaign called ") + title +
           QStringLiteral(", please choose another name.");
}

inline QString textTooLong()
{
    return QStringLiteral(
        "\\Tavrin.txt cannot hold a name of more than 32767 characters, please use a shorter one.");
}

// A title or path with a double quote, or with a character the list file's code page lacks.
inline QString textNotStorable(const QString& text)
{
    return QStringLiteral("\\Tavrin.txt cannot hold the name ") + text +
           QStringLiteral(", please use one without double quotes or unusual characters.");
}

inline QString gameFolderInUse(const QString& gameFolder)
{
    return QStringLiteral("Tavrin is already running in the game folder ") + gameFolder +
           QStringLiteral(", so this copy will close.");
}

// The start found the game's program in none of the three folders it looks in. above is
// empty when Tavrin's own folder is a root.
// Started with no game folder around it, when one was found in a launcher's Wine prefix.
inline QString gameFolderTaken(const QString& folder, const QString& where)
{
    return QStringLiteral("Tavrin works on the game folder ") + folder +
           QStringLiteral(", found in ") + where +
           QStringLiteral(". It remembers it for the next time it is started outside a game "
                          "folder.");
}

// Above the game folders found, when several were.
inline QString pickGameFolder()
{
    return QStringLiteral("Tavrin was started outside a game folder. Which of these game "
                          "folders should it work on? It remembers your pick.");
}

inline QString gameFolderNotFound(const QStringList& programNames, const QString& current,
                                  const QString& own, const QString& above)
{
    QString text = QStringLiteral("None of the game's programs (") +
                   programNames.join(QStringLiteral(", ")) +
                   QStringLiteral(") was found in the current folder ") + current;
    if (above.isEmpty())
        text += QStringLiteral(" or in Tavrin's own folder ") + own;
    else
        text += QStringLiteral(", in Tavrin's own folder ") + own +
                QStringLiteral(" or in the folder above it, ") + above;
    return text + QStringLiteral(". Please put the Tavrin folder into the game folder.");
}

// The installed Linux program, started outside a game folder, found none in the launchers'
// Wine prefixes either. It has no Tavrin folder to move: it is started in the game folder.
inline QString gameFolderNotFoundInPrefixes(const QStringList& programNames, const QString& current)
{
    return QStringLiteral("None of the game's programs (") +
           programNames.join(QStringLiteral(", ")) +
           QStringLiteral(") was found in the current folder ") + current +
           QStringLiteral(", beside Tavrin or in the Wine prefixes of Wine, Heroic, Lutris, "
                          "Bottles and Steam. Please start Tavrin in the game folder.");
}

inline QString gameFolderNotStorable(const QString& gameFolder)
{
    return QStringLiteral("Tavrin cannot work in the folder ") + gameFolder +
           QStringLiteral(", its path holds a backslash. Please rename it.");
}

// The game folder's lock.
inline QString gameFolderNotLockable(const QString& gameFolder)
{
    return QStringLiteral("The disk of the game folder ") + gameFolder +
           QStringLiteral(" takes no lock, so Tavrin cannot keep a second copy from working "
                          "there at the same time.");
}

// A copy started to add a download, when the copy running in the game folder did not take it.
inline QString downloadNotHandedOver(const QString& download, const QString& gameFolder)
{
    return QStringLiteral("The download ") + download +
           QStringLiteral(" was not added: Tavrin is already running in the game folder ") +
           gameFolder +
           QStringLiteral(" and could not be asked to add it. Add it there, or close that copy "
                          "and try again.");
}

// A game folder file that came from neither SSI nor a campaign, copied before it was replaced.
inline QString gameFileKept(const QString& targetName, const QString& copy)
{
    return QStringLiteral("The file ") + targetName +
           QStringLiteral(" in the game folder came from neither the SSI folder nor a campaign, "
                          "so it was copied to ") +
           copy + QStringLiteral(" before it was replaced.");
}

inline QString gameFileNotKept(const QString& targetName, const QString& copy,
                               const QString& reason)
{
    return QStringLiteral("The file ") + targetName +
           QStringLiteral(" in the game folder came from neither the SSI folder nor a campaign "
                          "and could not be copied to ") +
           copy + QStringLiteral(" (") + reason + QStringLiteral("), so it was not replaced.");
}

inline QString campaignFolderNotStorable(const QString& folder)
{
    return QStringLiteral("Tavrin cannot take files from the folder ") + folder +
           QStringLiteral(", its path holds a backslash. Please rename it.");
}

} // namespace tavrin::Texts

// Adding a campaign from a download, and taking one off the list.
namespace tavrin::Texts {

inline QString addMenuEntry()
{
    return QStringLiteral("Add a campaign from a download…");
}

inline QString removeMenuEntry()
{
    return QStringLiteral("Remove this campaign from the list…");
}

inline QString aboutMenuEntry()
{
    return QStringLiteral("About this campaign…");
}

inline QString startWithMenuEntry()
{
    return QStringLiteral("Start with…");
}

inline QString copyListMenuEntry()
{
    return QStringLiteral("Copy the campaign list");
}

inline QString downloadNotFound(const QString& download)
{
    return QStringLiteral("Nothing was added: ") + download + QStringLiteral(" was not found.");
}

inline QString downloadDamaged(const QString& download, const QString& reason)
{
    return QStringLiteral("Nothing was added: the download ") + download +
           QStringLiteral(" is damaged or is not an archive Tavrin can read (") + reason +
           QStringLiteral(").");
}

inline QString downloadHasPassword(const QString& download)
{
    return QStringLiteral("Nothing was added: the download ") + download +
           QStringLiteral(" is protected by a password. Unpack it with its password, then add "
                          "the folder.");
}

inline QString downloadEntryRefused(const QString& download, const QString& entry,
                                    const QString& reason)
{
    return QStringLiteral("Nothing was added: the download ") + download +
           QStringLiteral(" holds an entry that Tavrin will not unpack (") + reason +
           QStringLiteral("): ") + entry;
}

inline QString downloadTooBig(const QString& download, qint64 limitBytes)
{
    return QStringLiteral("Nothing was added: the download ") + download +
           QStringLiteral(" unpacks to more than ") + QString::number(limitBytes >> 20) +
           QStringLiteral(" MiB, far more than any campaign.");
}

inline QString downloadTooManyEntries(const QString& download, int limit)
{
    return QStringLiteral("Nothing was added: the download ") + download +
           QStringLiteral(" holds more than ") + QString::number(limit) +
           QStringLiteral(" files, far more than any campaign.");
}

inline QString downloadBomb(const QString& download)
{
    return QStringLiteral("Nothing was added: the download ") + download +
           QStringLiteral(" unpacks to far more than its own size, as archives made to fill a "
                          "disk do.");
}

inline QString downloadEmpty(const QString& download)
{
    return QStringLiteral("Nothing was added: the download ") + download +
           QStringLiteral(" holds no files.");
}

inline QString downloadNotWritten(const QString& path, const QString& reason)
{
    return QStringLiteral("Nothing was added: ") + path +
           QStringLiteral(" could not be written (") + reason + QStringLiteral(").");
}

// placed: how many files its scenario set and map pictures hold, put into the game's SCENARIO
// and MAP folders when the campaign is started.
inline QString campaignAdded(const QString& title, const QString& folder, qsizetype placed)
{
    const QString added = QStringLiteral("The campaign ") + title +
                          QStringLiteral(" was added. Its files are in ") + folder;
    if (placed == 0)
        return added + QStringLiteral(".");
    return added + QStringLiteral(", and ") +
           (placed == 1 ? QStringLiteral("its scenario file goes")
                        : QString::number(placed) + QStringLiteral(" scenario files go")) +
           QStringLiteral(" into the game's SCENARIO and MAP folders when it is started.");
}

inline QString campaignAddedWithoutSet(const QString& title, const QString& folder)
{
    return QStringLiteral("The campaign ") + title +
           QStringLiteral(" was added without files: the download holds no equipment set, so it "
                          "plays on the game's own set. Its files are in ") +
           folder + QStringLiteral(".");
}

inline QString chooseVariantCaption()
{
    return QStringLiteral("Which version?");
}

inline QString chooseVariantText()
{
    return QStringLiteral("This download holds more than one equipment set. Pick the one to add:");
}

inline QString addProgressText(const QString& download)
{
    return QStringLiteral("Adding the campaign from ") + download + QStringLiteral(" ...");
}

inline QString addFileDialogCaption()
{
    return QStringLiteral("Add a campaign from a download");
}

inline QString addFileDialogFilter()
{
    return QStringLiteral("Campaign downloads (*.zip *.7z *.rar);;All files (*)");
}

inline QString removeQuestion(const QString& title)
{
    return QStringLiteral("Remove the campaign ") + title +
           QStringLiteral(" from the list? Its files stay where they are.");
}

inline QString removeQuestionWithFiles(const QString& title)
{
    return QStringLiteral("Remove the campaign ") + title + QStringLiteral(" from the list?");
}

inline QString removeFilesOption(const QString& folder, qsizetype files)
{
    return QStringLiteral("Also delete the ") +
           (files == 1 ? QStringLiteral("file")
                       : QString::number(files) + QStringLiteral(" files")) +
           QStringLiteral(" it brought, in ") + folder;
}

// files: one per line, each with why it was kept.
inline QString removeKeepsFiles(const QString& files)
{
    return QStringLiteral("These files were kept:\n") + files;
}

// files: one per line.
inline QString removeFilesFailed(const QString& files)
{
    return QStringLiteral("The campaign was removed from the list, but these could not be "
                          "deleted:\n") +
           files;
}

} // namespace tavrin::Texts

// Start's placing of an added campaign's scenario set and map pictures into the game's SCENARIO
// and MAP folders, and its taking out at the next start.
namespace tavrin::Texts {

// files: one per line.
inline QString placedFilesChanged(const QString& files, const QString& keptFolder)
{
    return QStringLiteral("These files were changed after Start placed them for a campaign, so "
                          "they were left where they are. Any file of yours they covered stays "
                          "in ") +
           keptFolder + QStringLiteral(":\n") + files;
}

// files: one per line, each with its reason.
inline QString placedSetNotTakenOut(const QString& files)
{
    return QStringLiteral("The campaign placed at the last Start could not be taken out of the "
                          "game's SCENARIO and MAP folders in full, Tavrin tries again at the "
                          "next start. These could not be deleted or moved back:\n") +
           files;
}

// files: one per line, each with its reason.
inline QString earlierSetInTheWay(const QString& files)
{
    return QStringLiteral("The campaign placed at the last Start could not be taken out of the "
                          "game's SCENARIO and MAP folders, so the game was not started. These "
                          "could not be deleted or moved back:\n") +
           files;
}

// notTakenBack: one per line, each with its reason; empty when everything placed went again.
inline QString campaignNotPlaced(const QString& file, const QString& reason,
                                 const QString& notTakenBack)
{
    const QString notPlaced =
        QStringLiteral("The campaign could not be placed in the game's SCENARIO and MAP folders, "
                       "so the game was not started: ") +
        file + QStringLiteral(" (") + reason + QStringLiteral(").");
    if (notTakenBack.isEmpty())
        return notPlaced + QStringLiteral(" Everything placed was taken back out.");
    return notPlaced +
           QStringLiteral(" These could not be taken back out, Tavrin tries again at "
                          "the next start:\n") +
           notTakenBack;
}

// The reasons in the messages above.
inline QString placedSetNoteUnreadable()
{
    return QStringLiteral("it is not a note Tavrin can read");
}

inline QString placementFolderIsLink()
{
    return QStringLiteral("it is a link, and Tavrin places files only in the game folder");
}

inline QString placementNotAFolder()
{
    return QStringLiteral("it is not a folder");
}

inline QString placementFolderNotMade()
{
    return QStringLiteral("the folder could not be made");
}

inline QString placementFileUnreadable()
{
    return QStringLiteral("it could not be read");
}

inline QString placementFileChangedWhileCopied()
{
    return QStringLiteral("it changed while it was copied");
}

inline QString placementNameTaken()
{
    return QStringLiteral("another file took its name");
}

} // namespace tavrin::Texts

// Campaign folders: an add or a removal cut short, and campaigns of the earlier version.
namespace tavrin::Texts {

inline QString downloadNotAnArchive(const QString& download)
{
    return QStringLiteral("Nothing was added: the download ") + download +
           QStringLiteral(" is empty, it is not an archive.");
}

inline QString downloadCaseOnlyPair(const QString& download, const QString& first,
                                    const QString& second)
{
    return QStringLiteral("Nothing was added: the download ") + download +
           QStringLiteral(" holds two names that differ only in case, which Windows takes for "
                          "one: ") +
           first + QStringLiteral(" and ") + second;
}

// files: one per line, as the download holds them.
inline QString downloadScenarioNamesClash(const QString& download, const QString& files)
{
    return QStringLiteral("Nothing was added: the download ") + download +
           QStringLiteral(" holds scenario files of one name with other contents, and the game "
                          "reads only one of them:\n") +
           files;
}

inline QString downloadHoldsGameFolder(const QString& download)
{
    return QStringLiteral("Nothing was added: the folder ") + download +
           QStringLiteral(" is the game folder, holds it or lies inside it. Add a download from "
                          "outside the game folder.");
}

// Why a file of a campaign was kept when it was removed; one line of removeKeepsFiles.
inline QString keptAsChanged(const QString& file)
{
    return file + QStringLiteral(" (changed since the campaign was added)");
}

inline QString keptAsUsed(const QString& file)
{
    return file + QStringLiteral(" (another campaign uses it)");
}

inline QString keptAsLink(const QString& file)
{
    return file + QStringLiteral(" (a link, never followed)");
}

inline QString removalNotWritten(const QString& path, const QString& reason)
{
    return QStringLiteral("Nothing was removed: ") + path +
           QStringLiteral(" could not be written (") + reason + QStringLiteral(").");
}

inline QString noteNotFollowed(const QString& note)
{
    return QStringLiteral("The campaign was removed from the list, but its files were all kept: "
                          "its note ") +
           note + QStringLiteral(" names files outside its folder.");
}

// A change a stopped run left unfinished, finished or taken back at this start. steps: what
// could not be done, one per line; empty when all went well.
inline QString addFinished(const QString& title)
{
    return QStringLiteral("Tavrin was stopped while adding the campaign ") + title +
           QStringLiteral(". The add was finished: the campaign is on the list.");
}

inline QString addTakenBack(const QString& title)
{
    return QStringLiteral("Tavrin was stopped while adding the campaign ") + title +
           QStringLiteral(". The add was taken back: nothing of it was kept.");
}

inline QString removalFinished(const QString& title)
{
    return QStringLiteral("Tavrin was stopped while removing the campaign ") + title +
           QStringLiteral(". The removal was finished.");
}

inline QString removalTakenBack(const QString& title)
{
    return QStringLiteral("Tavrin was stopped while removing the campaign ") + title +
           QStringLiteral(". It was not removed: it is still on the list with all its files.");
}

// One line of changeStepsFailed each: a file or folder and why.
inline QString stepNotDeleted(const QString& path)
{
    return path + QStringLiteral(" (it could not be deleted)");
}

inline QString stepNotMovedBack(const QString& path)
{
    return path + QStringLiteral(" (it could not be moved back)");
}

inline QString stepJournalNotOurs(const QString& journal)
{
    return journal + QStringLiteral(" (it is not as Tavrin writes it)");
}

// steps: one per line, each a path and why it could not be done.
inline QString changeStepsFailed(const QString& steps)
{
    return QStringLiteral("These steps could not be done:\n") + steps;
}

// files: one per line, below the game folder.
inline QString campaignFilesLeftInGameFolders(const QString& files)
{
    return QStringLiteral("The scenario files of campaigns added before now live in each "
                          "campaign's folder. These were changed since they were added, and "
                          "stay where they were:\n") +
           files;
}

} // namespace tavrin::Texts
