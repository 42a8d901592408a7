/*
 * Tells whether a file still holds the bytes read earlier, by size and ContentHash. A fingerprint
 * from fingerprintOf is later compared with bytes in memory by holdsSameBytes, or with the disk by
 * stillMatches. The latter makes the cheap tests first, then reads the file between two stamps.
 */
#include "platform/files/FileFingerprint.h"

#include "platform/files/ContentHash.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace tavrin {

namespace {

quint64 hashOf(QByteArrayView bytes)
{
    ContentHash hash;
    hash.add(bytes);
    return hash.value();
}

} // namespace

FileStamp stampOf(const QString& fileSystemPath)
{
#ifdef Q_OS_WIN
    const QFileInfo info(fileSystemPath);
    if (!info.exists())
        return {};
    // Device and file number stay 0 here, and times count milliseconds, not nanoseconds as below.
    return {info.size(), 0, 0, info.lastModified().toMSecsSinceEpoch(),
            info.metadataChangeTime().toMSecsSinceEpoch()};
#else
    struct stat status = {};
    if (::stat(QFile::encodeName(fileSystemPath).constData(), &status) != 0)
        return {};
    constexpr qint64 billion = 1000000000;
    return {qint64(status.st_size), qint64(status.st_dev), qint64(status.st_ino),
            qint64(status.st_mtim.tv_sec) * billion + status.st_mtim.tv_nsec,
            qint64(status.st_ctim.tv_sec) * billion + status.st_ctim.tv_nsec};
#endif
}

FileFingerprint fingerprintOf(const QString& fileSystemPath, quint64 contentHash)
{
    const QFileInfo info(fileSystemPath);
    return {info.isFile(), info.size(), contentHash};
}

FileFingerprint fingerprintOf(const QString& fileSystemPath, QByteArrayView bytes)
{
    return {QFileInfo(fileSystemPath).isFile(), bytes.size(), hashOf(bytes)};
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
        // With mostBytes 10, a file of 10 bytes passes and one of 11 stops here, so a file that
        // keeps growing cannot hold the loop.
        if (total > mostBytes)
            return std::nullopt;
        hash.add(QByteArrayView(block.constData(), got));
    }
    return hash.value();
}

bool holdsSameBytes(const FileFingerprint& known, QByteArrayView bytes)
{
    return known.exists && bytes.size() == known.size && hashOf(bytes) == known.contentHash;
}

bool stillMatches(const FileFingerprint& known, const QString& fileSystemPath)
{
    const QFileInfo info(fileSystemPath);
    // A folder or a device in the file's place is no file to keep.
    if (info.isFile() != known.exists)
        return false;
    // No regular file then and none now counts as a match; size and hash are not looked at.
    if (!known.exists)
        return true;
    if (info.size() != known.size)
        return false;
    const FileStamp before = stampOf(fileSystemPath);
    // An empty result equals no hash, so an unreadable or grown file fails. The second stamp must
    // follow the reading, to catch a write made during it.
    return contentHashOfFile(fileSystemPath, known.size) == known.contentHash &&
           stampOf(fileSystemPath) == before;
}

} // namespace tavrin
