#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

namespace tavrin {

// Enough of a file to tell, cheaply, whether another program changed it since it was read:
// its size and modification time, and a hash of its bytes for when only the time moved.
struct FileFingerprint
{
    bool exists = false; // a regular file was there
    qint64 size = 0;
    QDateTime modified;
    size_t contentHash = 0;
};

// The fingerprint of a file just read whole; bytes are what was read.
FileFingerprint fingerprintOf(const QString& fileSystemPath, QByteArrayView bytes);

// Whether the file on disk is still the one the fingerprint was taken of.
bool stillMatches(const FileFingerprint& known, const QString& fileSystemPath);

} // namespace tavrin
