#pragma once

#include "platform/files/FileFingerprint.h"

#include <QHash>
#include <QString>

namespace tavrin {

class ErrorState;

// The note, beside the list file, of what the installs put into the game folder: under each
// file name (without regard to case), the size and ContentHash of the bytes the last install
// left there. A file of the game folder that still holds them is Tavrin's own, whether or not
// the campaign it came from is still registered.
class InstalledFiles
{
public:
    explicit InstalledFiles(const QString& gameFolder);

    // What the last install left under this name; not exists when none is noted. The note is
    // read when first asked.
    FileFingerprint noted(const QString& fileName);

    void note(const QString& fileName, const FileFingerprint& bytes);

    // Writes the note when anything was noted that it did not hold; sets the error state when
    // it could not be written.
    void save(ErrorState& error);

private:
    void readWhenFirstAsked();

    QString m_path;                          // a file-system path
    QHash<QString, FileFingerprint> m_noted; // by file name in lower case
    bool m_read = false;
    bool m_changed = false;
};

} // namespace tavrin
