#pragma once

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

inline QString gameFolderNotStorable(const QString& gameFolder)
{
    return QStringLiteral("Tavrin cannot work in the folder ") + gameFolder +
           QStringLiteral(", its path holds a backslash. Please rename it.");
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

// files: one per line, as they stand in the game folder.
inline QString scenarioFilesClash(const QString& files)
{
    return QStringLiteral("Nothing was added: the game folder already holds these files with "
                          "other contents, and another campaign may need them:\n") +
           files;
}

// placed: how many scenario and map files went into the game's SCENARIO and MAP folders.
inline QString campaignAdded(const QString& title, const QString& folder, qsizetype placed)
{
    const QString added = QStringLiteral("The campaign ") + title +
                          QStringLiteral(" was added. Its files are in ") + folder;
    if (placed == 0)
        return added + QStringLiteral(".");
    return added + QStringLiteral(", and ") +
           (placed == 1 ? QStringLiteral("its scenario file is")
                        : QString::number(placed) + QStringLiteral(" scenario files are")) +
           QStringLiteral(" in the game's SCENARIO and MAP folders.");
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

inline QString removeFilesOption(const QString& folder, qsizetype scenarioFiles)
{
    const QString option = QStringLiteral("Also delete its folder ") + folder;
    if (scenarioFiles == 0)
        return option;
    return option + QStringLiteral(" and ") +
           (scenarioFiles == 1 ? QStringLiteral("the scenario file")
                               : QStringLiteral("the ") + QString::number(scenarioFiles) +
                                     QStringLiteral(" scenario files")) +
           QStringLiteral(" it put in the game folder");
}

// files: one per line.
inline QString removeKeepsFiles(const QString& files)
{
    return QStringLiteral("These files were kept, since they were changed since the campaign was "
                          "added or another campaign uses them:\n") +
           files;
}

// files: one per line.
inline QString removeFilesFailed(const QString& files)
{
    return QStringLiteral("The campaign was removed from the list, but these could not be "
                          "deleted:\n") +
           files;
}

} // namespace tavrin::Texts
