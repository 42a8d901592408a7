#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace tavrin {

// A folder's entries by their names without regard to case, as the game reads them: the one
// place where an entry is found whatever the case of the name it is asked for. The entry spelt
// exactly wins over one that differs from it only by case; among those, the first listed.
class CaseInsensitiveEntries
{
public:
    CaseInsensitiveEntries() = default;
    explicit CaseInsensitiveEntries(const QStringList& entries);

    // The entries of the folder at fileSystemPath (files, folders, hidden and system ones), in
    // the order of their names.
    static CaseInsensitiveEntries of(const QString& fileSystemPath);

    // The entry the name means, or empty when there is none.
    QString find(const QString& name) const;

    // Every entry whose name differs from the given one at most by case, the exact one first,
    // then in the order listed.
    QStringList allSpellings(const QString& name) const;

private:
    QHash<QString, QStringList> m_byFoldedName;
};

// The name under which a folder already holds an entry that differs from the given name only
// by case, where the file system tells case apart: writing to that entry keeps one file where
// the game, reading without regard to case, would see one of two. The exact name wins; when
// nothing matches, the name is returned as given, so that new files keep their usual spelling.
// On Windows the file system ignores case itself, and the name is returned unchanged.
QString existingSpelling(const QString& folderText, const QString& name);

// A folder and the entry of that name in it, as it is spelt there.
QString joinExisting(const QString& folderText, const QString& name);

} // namespace tavrin
