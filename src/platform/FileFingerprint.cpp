#include "FileFingerprint.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace tavrin {

namespace {

size_t hashOf(QByteArrayView bytes)
{
    return qHashBits(bytes.data(), static_cast<size_t>(bytes.size()), 0);
}

// What the file system tells of a file without reading it: any write or replace changes it,
// an edit that puts the old time back included (that changes the status time).
struct FileStamp
{
    // No real file has this size, so the stamp of a missing file differs from that of an empty
    // one.
    qint64 size = -1;
    qint64 device = 0;
    qint64 fileNumber = 0;
    qint64 modified = 0;
    qint64 statusChanged = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

FileStamp stampOf(const QString& fileSystemPath)
{
#ifdef Q_OS_WIN
    const QFileInfo info(fileSystemPath);
    if (!info.exists())
        return {};
    // Device and file number stay 0 here, so on Windows the comparison rests on the size and the
    // two times.
    return {info.size(), 0, 0, info.lastModified().toMSecsSinceEpoch(),
            info.metadataChangeTime().toMSecsSinceEpoch()};
#else
    struct stat status = {};
    if (::stat(QFile::encodeName(fileSystemPath).constData(), &status) != 0)
        return {};
    constexpr qint64 billion = 1000000000;
    // Seconds and nanoseconds are joined into one count, so two changes within the same second can
    // still differ.
    return {qint64(status.st_size), qint64(status.st_dev), qint64(status.st_ino),
            qint64(status.st_mtim.tv_sec) * billion + status.st_mtim.tv_nsec,
            qint64(status.st_ctim.tv_sec) * billion + status.st_ctim.tv_nsec};
#endif
}

} // namespace

FileFingerprint fingerprintOf(const QString& fileSystemPath, QByteArrayView bytes)
{
    return {QFileInfo(fileSystemPath).isFile(), bytes.size(), hashOf(bytes)};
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
    if (!known.exists)
        return true;
    if (info.size() != known.size)
        return false;
    const FileStamp before = stampOf(fileSystemPath);
    QFile file(fileSystemPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(known.size + 1);
    file.close();
    return holdsSameBytes(known, bytes) && stampOf(fileSystemPath) == before;
}

} // namespace tavrin
