/*
 * Splits a small file at its line feeds, so that "a\r\nb\n" gives "a", "b" and a last empty line.
 */
#include "platform/files/NoteLines.h"

#include <QFile>

namespace tavrin {

QList<QByteArray> noteLines(const QString& fileSystemPath, qint64 largestNote)
{
    QFile file(fileSystemPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestNote)
        return {};
    QList<QByteArray> lines = file.read(largestNote).split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

} // namespace tavrin
