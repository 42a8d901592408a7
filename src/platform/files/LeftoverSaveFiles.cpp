/*
 * Sweeps target's folder by name: for Tavrin.txt it deletes regular files matching
 * .Tavrin.txt.new-* and passes over one that cannot be deleted.
 */
#include "platform/files/LeftoverSaveFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavrin {

void removeLeftoverSaveFiles(const QString& target)
{
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    const QStringList leftovers =
        folder.entryList({QLatin1Char('.') + info.fileName() + QStringLiteral(".new-*")},
                         QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : leftovers) {
        const QFileInfo leftover(folder.filePath(name));
        // Tested again just before removal, since the listing may be out of date.
        if (leftover.isFile() && !leftover.isSymLink())
            QFile::remove(leftover.filePath());
    }
}

} // namespace tavrin
