/*
 * Looks for a name in one folder, first exactly and then without regard to case. Only the name is
 * matched; the folder's own path is used as it was given.
 */
#include "ExistingSpelling.h"

#include "PathText.h"

#include <QDir>

namespace tavrin {

QString existingSpelling([[maybe_unused]] const QString& folderText, const QString& name)
{
#ifdef Q_OS_WIN
    return name;
#else
    if (pathExists(joinPath(folderText, name)))
        return name;
    const QStringList entries =
        QDir(toFileSystemPath(folderText))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    // The list is sorted by name, so among several spellings the first in that order is taken.
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
#endif
}

QString joinExisting(const QString& folderText, const QString& name)
{
    return joinPath(folderText, existingSpelling(folderText, name));
}

} // namespace tavrin
