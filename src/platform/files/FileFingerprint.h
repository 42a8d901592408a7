#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tavrin {

// What the file system tells of a file without reading it: any write or replace changes it,
// an edit that puts the old time back included (that changes the status time). Two edits within
// one tick of the system's clock may leave it as it was, so it never stands in for the bytes.
struct FileStamp
{
    qint64 size = -1; // -1: no file, or none taken
    qint64 device = 0;
    qint64 fileNumber = 0;
    qint64 modified = 0;
    qint64 statusChanged = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

FileStamp stampOf(const QString& fileSystemPath);

// Enough of a file to tell whether another program changed it since it was read: its size and
// a hash of its bytes. The bytes are always compared: an edit may keep the size and the time.
struct FileFingerprint
{
    bool exists = false; // a regular file was there
    qint64 size = 0;
    quint64 contentHash = 0; // ContentHash of its bytes
};

// The fingerprint of a file just read whole, given the ContentHash of what was read.
FileFingerprint fingerprintOf(const QString& fileSystemPath, quint64 contentHash);
// The same, given the bytes that were read.
FileFingerprint fingerprintOf(const QString& fileSystemPath, QByteArrayView bytes);

// The ContentHash of a file's first bytes, read in blocks; nothing when it cannot be read or
// holds more than that.
std::optional<quint64> contentHashOfFile(const QString& fileSystemPath, qint64 mostBytes);

// Whether these bytes are those the fingerprint was taken of.
bool holdsSameBytes(const FileFingerprint& known, QByteArrayView bytes);

// Whether the file on disk is still the one the fingerprint was taken of, and was not changed
// while it was compared.
bool stillMatches(const FileFingerprint& known, const QString& fileSystemPath);

} // namespace tavrin
