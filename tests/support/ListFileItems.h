#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace tavrin::test {

// A record of the list file: its title and up to nine file slots.
using RecordItems = QPair<QString, QStringList>;

// The items of a list file: the count, each record's title and nine file slots, then the
// pending record's title.
inline QStringList listFileItems(const QList<RecordItems>& records,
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
