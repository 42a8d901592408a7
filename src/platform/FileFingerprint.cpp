#include "FileFingerprint.h"

#include "ContentHash.h"

#include <QFile>
#include <QFileInfo>

namespace tavrin {

FileFingerprint fingerprintOf(const QString& fileSystemPath, quint64 contentHash)
{
    const QFileInfo info(fileSystemPath);
    return {info.isFile(), info.size(), info.lastModified(), contentHash};
}

std::optional<quint64> contentHashOfFile(const QString& fileSystemPath, qint64 mostBytes)
{
    QFile file(fileSystemPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    constexpr qint64 blockSize = 1 << 20;
    QByteArray block(blockSize, Qt::Uninitialized);
    ContentHash hash;
    qint64 total = 0;
    for (;;) {
        const qint64 got = file.read(block.data(), blockSize);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        total += got;
        if (total > mostBytes)
            return std::nullopt;
        hash.add(QByteArrayView(block.constData(), got));
    }
    return hash.value();
}

bool stillMatches(const FileFingerprint& known, const QString& fileSystemPath)
{
    const QFileInfo info(fileSystemPath);
    // A folder or a device in the file's place is no file to keep.
    if (info.isFile() != known.exists)
        return false;
    if (!known.exists)
        return true;
    if (info.size() != known.size)
        return false;
    if (info.lastModified() == known.modified)
        return true;
    return contentHashOfFile(fileSystemPath, known.size) == known.contentHash;
}

} // namespace tavrin
