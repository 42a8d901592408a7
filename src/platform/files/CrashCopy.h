#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace tavrin {

// Where a file has to be written in place (its folder admits no new file), a crash or power
// cut in the middle would leave it cut short. Before such a write the old content is kept
// whole in the program's data folder of the user, and then a note naming the file and the size
// and ContentHash of that copy; every part of the new content goes there too before it goes into
// the file. The note goes once the write is over. A note found at the next start means that the
// write did not finish: the kept copy is put back when it is what the note says and the file is
// still as that write left it.
//
// A file is known by one identity, whichever way its path was spelt: through a link, the file
// the link leads to.
class CrashCopy
{
public:
    explicit CrashCopy(const QString& fileSystemPath);
    ~CrashCopy();
    CrashCopy(const CrashCopy&) = delete;
    CrashCopy& operator=(const CrashCopy&) = delete;

    // The copy, then the note, each on disk before this returns. False when either could not
    // be made, or when an earlier copy of this file still waits to be put back: the in-place
    // write must then not start.
    bool keep(const QByteArray& oldContent);
    // Notes bytes about to go into the file, after those noted before. False when they could
    // not be noted: the write must then stop.
    bool noteWritten(QByteArrayView bytes);
    // The write is over, finished or undone.
    void discard();
    // The old content could not be put back now: the copy and its note stay for the next start.
    void leaveForNextStart();

private:
    QString m_identity;
    QFile m_written;
    bool m_kept = false;
};

// The folder where the copies and notes are kept.
QString crashCopyFolder();

// The largest file that a copy is kept of; a bigger one is not written in place.
inline constexpr qint64 largestCrashCopy = qint64(1) << 30;

enum class UnfinishedWrite {
    None,         // no write of the file was left unfinished
    PutBack,      // the file was as the unfinished write left it, and holds the copy again
    ChangedSince, // the file was changed after the unfinished write: it is left as it is
    CopyNotWhole, // the copy is not what its note says it holds: the file is left as it is
    NotPutBack    // the copy could not be written back; it stays for the next start
};

// Puts back the kept copy of a file whose in-place write did not finish, if the copy is what its
// note says and the file is still as that write left it: as it was when the write began, or the
// first part of what the write noted, changed no later than the write went on. Read and
// compared in blocks.
UnfinishedWrite restoreUnfinishedWrite(const QString& fileSystemPath);

// For a file changed after its unfinished write, or a copy that is not whole: puts the kept copy
// into destination, a file that must not exist yet, and forgets the write. False when it could not
// be written there.
bool moveUnfinishedCopy(const QString& fileSystemPath, const QString& destination);

// As moveUnfinishedCopy, into the data folder under a name of its own. The file it went to,
// empty when even that failed.
QString setUnfinishedCopyAside(const QString& fileSystemPath);

} // namespace tavrin
