#pragma once

#include "support/GameFolderFixture.h"
#include "support/HoldingFixture.h"
#include "support/ListFileItems.h"

#include "holding/Texts.h"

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

// The start's question about a stock file of the player's, as the recorder notes it.
inline QString stockFileQuestion(const QString& targetName)
{
    return Texts::stockFileUpgraded(targetName) + QStringLiteral(" [") + Texts::keepAsStock() +
           QStringLiteral(" / ") + Texts::putStockBack() + QLatin1Char(']');
}

} // namespace tavrin::test
