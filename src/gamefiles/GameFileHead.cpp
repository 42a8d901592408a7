#include "GameFiles.h"

#include <QFile>
#include <QFileInfo>

namespace tavrin {

std::optional<QByteArray> readGameFileHead(const QString& fileSystemPath, qint64 limit)
{
    // A pipe or a device would block the read or never end it.
    if (!QFileInfo(fileSystemPath).isFile())
        return std::nullopt;
    QFile file(fileSystemPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Never more than the file holds, so that a large limit asks for no large buffer.
    QByteArray head = file.read(qBound<qint64>(0, limit, file.size()));
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return head;
}

QString textFileNameFor(const QString& nameInFile)
{
    if (nameInFile.isEmpty() || nameInFile.contains(QLatin1Char('.')))
        return nameInFile;
    return nameInFile + QStringLiteral(".txt");
}

} // namespace tavrin
