#include "LoadAtStartup.h"

#include "InstructionTexts.h"
#include "ReplacedFiles.h"
#include "StockSet.h"
#include "holding/Holding.h"
#include "holding/Texts.h"
#include "platform/CrashCopy.h"
#include "platform/ExistingSpelling.h"
#include "platform/FileCopy.h"
#include "platform/PathText.h"
#include "registry/ListFilePath.h"
#include "registry/ReadListFile.h"

namespace tavrin {

namespace {
bool holdsGame(const QString& folderText)
{
    return isRegularFile(gameProgramText(folderText));
}
} // namespace

void settleGameFolder(CurrentDirectory& currentDirectory)
{
    if (holdsGame(currentDirectory.path()))
        return;
    const QString programFolder = currentDirectory.programFolder();
    if (holdsGame(programFolder))
        currentDirectory.change(programFolder);
}

void LoadAtStartup(Holding& holding)
{
    holding.error.clear();
    holding.LineBreak = QStringLiteral("\r\n");
    holding.controls.instructionsText->setText(instructionsText(holding.LineBreak));
    holding.WorkFolder = holding.services.currentDirectory.path();
    holding.GameFolder = holding.WorkFolder;

    if (restoreUnfinishedWrite(toFileSystemPath(listFilePath(holding))))
        holding.services.messages.show(Texts::listFileRestoredAfterCrash());
    ReadListFile(holding);

    ReplacedFiles replaced(holding);
    for (const QString& name : stockFileNames()) {
        const QString source = stockSourceText(holding.GameFolder, name);
        const QString destination = joinExisting(holding.GameFolder, name);
        if (replaced.keepBeforeReplacing(destination, source))
            copyFile(holding.error, source, destination, WholeFileOptions::refusingLinks());
    }
    replaced.tell();
    if (holding.error.isSet()) {
        holding.services.messages.show(Texts::stockSetNotFound(holding.GameFolder));
        holding.error.clear();
    }
}

} // namespace tavrin
