#include "LoadAtStartup.h"

#include "InstructionTexts.h"
#include "PlacedSet.h"
#include "ReplacedFiles.h"
#include "StockSet.h"
#include "holding/Holding.h"
#include "holding/Texts.h"
#include "platform/files/ExistingSpelling.h"
#include "platform/files/FileCopy.h"
#include "platform/files/LeftoverSaveFiles.h"
#include "platform/system/WinePrefix.h"
#include "platform/text/PathText.h"
#include "registry/ListFileBackup.h"
#include "registry/ListFilePath.h"
#include "registry/ReadListFile.h"

#include <QFileInfo>

namespace tavrin {

namespace {

bool holdsGame(const QString& folderText)
{
    return !findGameProgram(folderText).isEmpty();
}

// The folder a folder text lies in; empty for a root.
QString folderAbove(const QString& folderText)
{
    const QFileInfo folder(toFileSystemPath(folderText));
    const QString above = folder.absolutePath();
    return folder.isRoot() || above == folder.absoluteFilePath() ? QString() : toPathText(above);
}

} // namespace

GameFolderSearch settleGameFolder(CurrentDirectory& currentDirectory)
{
    GameFolderSearch search;
    search.current = currentDirectory.path();
    search.found = holdsGame(search.current);
    if (search.found)
        return search;
    // The program in a folder of its own inside the game folder, or left among the game's files
    // as it was once unpacked.
    search.programFolder = currentDirectory.programFolder();
    search.above = folderAbove(search.programFolder);
    for (const QString& candidate : {search.programFolder, search.above}) {
        if (!candidate.isEmpty() && holdsGame(candidate)) {
            currentDirectory.change(candidate);
            search.found = true;
            return search;
        }
    }
    return search;
}

void LoadAtStartup(Holding& holding)
{
    holding.error.clear();
    holding.LineBreak = QStringLiteral("\r\n");
    holding.controls.instructionsText->setText(instructionsText(holding.LineBreak));
    // Before anything is read: a list file that the Windows program wrote under Wine names its
    // files by drive letter, and the paths stored from now on are named so too.
    mapDriveLetters(driveLinksFor(toFileSystemPath(holding.services.currentDirectory.path())));
    holding.WorkFolder = holding.services.currentDirectory.path();
    holding.GameFolder = holding.WorkFolder;

    RestoreUnfinishedSave(holding);
    // What saves cut short left beside the list file is this program's own, and no other copy
    // is saving there while this one holds the folder.
    if (holding.gameFolderLocked)
        removeLeftoverSaveFiles(toFileSystemPath(listFilePath(holding)));
    if (holding.beforeListFileRead)
        holding.beforeListFileRead(holding);
    ReadListFile(holding);

    // A missing or unusable SSI file is told by the SSI message; one that could not be put in
    // place (a link there, a file in use, a full disk) is named with its reason.
    ReplacedFiles replaced(holding);
    bool sourceMissing = false;
    QStringList notRestored;
    for (const QString& name : stockSetOf(holding.GameFolder)) {
        const QString source = stockSourceText(holding.GameFolder, name);
        const QString destination = joinExisting(holding.GameFolder, name);
        if (replaced.keepBeforeRestoring(destination, source).step != ReplacedFiles::Step::Replace)
            continue;
        ErrorState copyError;
        copyFile(copyError, source, destination, WholeFileOptions::refusingLinks());
        if (!copyError.isSet())
            continue;
        if (isRegularFile(source) && QFileInfo(toFileSystemPath(source)).isReadable())
            notRestored.append(name + QStringLiteral(" (") + copyError.description() +
                               QLatin1Char(')'));
        else
            sourceMissing = true;
    }
    replaced.tell();
    if (sourceMissing || (holding.error.isSet() && notRestored.isEmpty()))
        holding.services.messages.show(Texts::stockSetNotFound(holding.GameFolder));
    if (!notRestored.isEmpty())
        holding.services.messages.show(Texts::stockFilesNotRestored(notRestored));
    TakeOutPlacedSet(holding);
    holding.error.clear();
}

} // namespace tavrin
