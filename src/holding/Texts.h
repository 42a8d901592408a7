#pragma once

#include <QString>
#include <QStringList>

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
inline QString listFileDamagedWithSurplus(const QString& backupName)
{
    return listFileDamaged(backupName) +
           QStringLiteral(" The text after its last campaign is kept only in that copy.");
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

inline QString gameNotStarted(const QString& gameFolder)
{
    return QStringLiteral("The file \\PG2UK102G.exe was not found, is the path ") + gameFolder +
           QStringLiteral(" correct?");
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
