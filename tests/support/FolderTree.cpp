/*
 * Walks a folder tree into a map keyed by relative path, so that trees under different roots
 * compare equal whatever order the walk takes.
 */
#include "FolderTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace tavrin::test {

QMap<QString, QByteArray> treeOf(const QString& root)
{
    QMap<QString, QByteArray> tree;
    const QDir top(root);
    // Hidden and system entries need their own flags, or the walk would pass over them.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString name = top.relativeFilePath(it.filePath());
        if (it.fileInfo().isDir()) {
            tree.insert(name, "<folder>");
        } else {
            QFile file(it.filePath());
            tree.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>");
        }
    }
    return tree;
}

} // namespace tavrin::test
