#pragma once

#include "support/GameFolderFixture.h"
#include "support/HoldingFixture.h"
#include "support/ListFileItems.h"

#include <QDir>
#include <QStringList>

namespace tavrin::test {

// A running program's shared state over a real game folder, as the start-up load leaves it.
struct GameFolderRun : HoldingFixture
{
    GameFolderRun()
    {
        currentDirectory.current = folder.folderText();
        holding.GameFolder = folder.folderText();
        holding.WorkFolder = folder.folderText();
        holding.LineBreak = QStringLiteral("\r\n");
    }

    // Every name in the game folder, folders included, in name order.
    QStringList gameFolderEntries() const
    {
        return QDir(folder.fileSystemPath())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

    GameFolderFixture folder;
};

} // namespace tavrin::test
