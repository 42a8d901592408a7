#pragma once

#include <QByteArrayView>
#include <QString>

namespace tavrin {

// Enough of a file to tell whether another program changed it since it was read: its size and
// a hash of its bytes. The bytes are always compared: an edit may keep the size and the time.
struct FileFingerprint
{
    bool exists = false; // a regular file was there
    qint64 size = 0;
    size_t contentHash = 0;
};

// The fingerprint of a file just read whole; bytes are what was read.
FileFingerprint fingerprintOf(const QString& fileSystemPath, QByteArrayView bytes);

// Whether these bytes are those the fingerprint was taken of.
bool holdsSameBytes(const FileFingerprint& known, QByteArrayView bytes);

// Whether the file on disk is still the one the fingerprint was taken of, and was not changed
// while it was compared.
bool stillMatches(const FileFingerprint& known, const QString& fileSystemPath);

} // namespace tavrin
