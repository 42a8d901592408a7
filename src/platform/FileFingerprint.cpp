#include "FileFingerprint.h"

#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>

namespace tavrin {

namespace {
size_t hashOf(QByteArrayView bytes)
{
    return qHashBits(bytes.data(), static_cast<size_t>(bytes.size()), 0);
}
} // namespace

FileFingerprint fingerprintOf(const QString& fileSystemPath, QByteArrayView bytes)
{
    const QFileInfo info(fileSystemPath);
    return {info.isFile(), info.size(), info.lastModified(), hashOf(bytes)};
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
    QFile file(fileSystemPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(known.size + 1);
    return bytes.size() == known.size && hashOf(bytes) == known.contentHash;
}

} // namespace tavrin
