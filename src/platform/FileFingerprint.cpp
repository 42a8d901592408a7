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
    return {info.exists(), info.size(), info.lastModified(), hashOf(bytes)};
}

bool stillMatches(const FileFingerprint& known, const QString& fileSystemPath)
{
    const QFileInfo info(fileSystemPath);
    if (info.exists() != known.exists)
        return false;
    if (!known.exists)
        return true;
    if (info.size() != known.size)
        return false;
    if (info.lastModified() == known.modified)
        return true;
    QFile file(fileSystemPath);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(known.size + 1);
    return bytes.size() == known.size && hashOf(bytes) == known.contentHash;
}

} // namespace tavrin
