#pragma once

#include "support/GameFolderFixture.h"
#include "support/HoldingFixture.h"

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

// The items of a list file: the count, then each record's title and files, then the pending
// title.
inline QStringList registryItems(const QList<QPair<QString, QStringList>>& records)
{
    QStringList items{QString::number(2 + 10 * records.size())};
    for (const auto& [title, files] : records) {
        items.append(title);
        for (int i = 0; i < 9; ++i)
            items.append(files.value(i));
    }
    items.append(QString());
    return items;
}

} // namespace tavrin::test
