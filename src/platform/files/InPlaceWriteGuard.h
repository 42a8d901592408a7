#pragma once

#include "platform/files/CrashCopy.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace tavrin {

// Where no new file can be made beside a file, a QSaveFile with its direct-write fallback
// writes the file itself, and empties it as it opens it. Made before such a QSaveFile opens, this
// keeps the old bytes of a file that will be written in place, and puts them back when it is
// destroyed unless the write completed. Declare it before the QSaveFile, so that the QSaveFile
// is closed first.
class InPlaceWriteGuard
{
public:
    explicit InPlaceWriteGuard(const QString& fileSystemPath);
    ~InPlaceWriteGuard();
    InPlaceWriteGuard(const InPlaceWriteGuard&) = delete;
    InPlaceWriteGuard& operator=(const InPlaceWriteGuard&) = delete;

    // Keeps the old bytes on disk too, against a crash during the write (CrashCopy). False
    // when they could not be kept.
    bool keepCrashCopy();
    // Notes bytes about to be written, in the crash copy's record of the write. False when they
    // could not be noted.
    bool noteWritten(QByteArrayView bytes);

    // The old bytes of a file that will be written in place; none where a new file is made.
    const std::optional<QByteArray>& keptBytes() const { return m_kept; }

    // The new content is in place, or the file was never touched: nothing to put back.
    void dismiss();

private:
    QString m_path;
    std::optional<QByteArray> m_kept;
    std::unique_ptr<CrashCopy> m_crashCopy;
};

} // namespace tavrin
