#pragma once

#include "support/GameFolderFixture.h"
#include "support/HoldingFixture.h"

#include <QStringList>

namespace tavrin::test {

// A shared state whose game folder is a real temporary folder.
struct RegistryFixture : HoldingFixture
{
    RegistryFixture() { holding.GameFolder = folder.folderText(); }
    GameFolderFixture folder;
};

// The items of a list file of one record per title, each with the given files.
inline QStringList listFileItems(const QList<QPair<QString, QStringList>>& records,
                                 const QString& pendingTitle = {})
{
    QStringList items{QString::number(2 + 10 * records.size())};
    for (const auto& [title, files] : records) {
        items.append(title);
        for (int i = 0; i < 9; ++i)
            items.append(files.value(i));
    }
    items.append(pendingTitle);
    return items;
}

} // namespace tavrin::test
