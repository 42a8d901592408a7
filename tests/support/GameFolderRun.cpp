#include "GameFolderRun.h"

#include "StockFiles.h"

#include <QDir>

namespace tavrin::test {

GameFolderRun::GameFolderRun(const GameFolderSetUp& setUp)
{
    currentDirectory.current = folder.folderText();
    if (setUp.settled) {
        holding.GameFolder = folder.folderText();
        holding.WorkFolder = folder.folderText();
        holding.LineBreak = QStringLiteral("\r\n");
    }
    if (setUp.stockSet)
        folder.makeStockSet();
    if (setUp.stockFilesInPlace) {
        for (const QString& name : stockFiles)
            folder.writeFile(name, GameFolderFixture::stockContent(name));
    }
    if (setUp.standInGame)
        folder.installStandInGame();
    if (setUp.inGameFolder)
        inGameFolder.emplace(folder.fileSystemPath());
}

GameFolderRun::~GameFolderRun()
{
    // This body runs before the members are destroyed, so the folder still exists during the wait.
    // Without a program end and the executable, the wait would only run to its limit.
    if (programEnd.ends > 0 && folder.exists(QStringLiteral("PG2UK102G.exe")))
        folder.standInRecord();
}

QStringList GameFolderRun::gameFolderEntries() const
{
    return QDir(folder.fileSystemPath())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

} // namespace tavrin::test
