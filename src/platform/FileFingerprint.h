#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tavrin {

// Enough of a file to tell, cheaply, whether another program changed it since it was read:
// its size and modification time, and a hash of its bytes for when only the time moved.
struct FileFingerprint
{
    bool exists = false; // a regular file was there
    qint64 size = 0;
    QDateTime modified;
    quint64 contentHash = 0; // ContentHash of its bytes
};

// The fingerprint of a file just read whole, given the ContentHash of what was read.
FileFingerprint fingerprintOf(const QString& fileSystemPath, quint64 contentHash);

// The ContentHash of a file's first bytes, read in blocks; nothing when it cannot be read or
// holds more than that.
std::optional<quint64> contentHashOfFile(const QString& fileSystemPath, qint64 mostBytes);

// Whether the file on disk is still the one the fingerprint was taken of.
bool stillMatches(const FileFingerprint& known, const QString& fileSystemPath);

} // namespace tavrin
