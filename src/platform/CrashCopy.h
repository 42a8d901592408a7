#pragma once

#include <QByteArray>
#include <QString>

namespace tavrin {

// Where a file has to be written in place (its folder admits no new file), a crash or power
// cut in the middle would leave it cut short. Before such a write the old content is kept
// whole in the program's data folder of the user, and then a note naming the file; the note
// goes once the write is over. A note found at the next start means that the write did not
// finish, and the kept copy is put back.
class CrashCopy
{
public:
    explicit CrashCopy(const QString& fileSystemPath);
    ~CrashCopy();
    CrashCopy(const CrashCopy&) = delete;
    CrashCopy& operator=(const CrashCopy&) = delete;

    // The copy, then the note, each on disk before this returns. False when either could not
    // be made: the in-place write must then not start.
    bool keep(const QByteArray& oldContent);
    // The write is over, finished or undone.
    void discard();
    // The old content could not be put back now: the copy and its note stay for the next start.
    void leaveForNextStart() { m_kept = false; }

private:
    QString m_path;
    bool m_kept = false;
};

// The folder where the copies and notes are kept.
QString crashCopyFolder();

// Puts back the kept copy of a file whose in-place write did not finish. True when it did.
bool restoreUnfinishedWrite(const QString& fileSystemPath);

} // namespace tavrin
