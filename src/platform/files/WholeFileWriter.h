#pragma once

#include "platform/files/FileFingerprint.h"

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

class QFileDevice;

namespace tavrin {

class ErrorState;
class InPlaceWriteGuard;

// What an existing link at the destination means to a write.
enum class LinkAtDestination {
    Follow, // the file the link leads to is replaced
    Refuse  // nothing is written
};

struct WholeFileOptions
{
    LinkAtDestination links = LinkAtDestination::Follow;
    // Where the file has to be written in place, keep its old content in the user's data
    // folder first, so that the next start can put it back after a crash (CrashCopy).
    bool keepCrashCopy = false;
    // Make a new file only: fail when the name is already taken.
    bool newFileOnly = false;
    // Replace only the file this is the fingerprint of: where another program has put its own
    // version in the meantime, nothing is written (changedByAnotherProgram()). A version that
    // lands as the new file takes the old one's place is moved aside whole and kept
    // (displacedVersion()).
    std::optional<FileFingerprint> replacing;

    // Never written through a link: a link could lead anywhere, into SSI or the list file.
    static WholeFileOptions refusingLinks()
    {
        WholeFileOptions options;
        options.links = LinkAtDestination::Refuse;
        return options;
    }
};

// Whether an existing destination may be replaced by this user: not a folder, device or pipe,
// not a link where links are refused, and writable. Sets the error state when not. A
// destination that does not exist yet passes. QSaveFile would replace a read-only file by
// renaming over it, so every write checks this first.
bool checkDestinationWritable(ErrorState& error, const QString& fileSystemPath,
                              LinkAtDestination links);

// Replaces one file whole. The new content goes to a new file beside it, renamed over the old
// one at commit() after it is on disk; where the folder admits no new file, the file is written
// in place and its old bytes are put back if the write does not complete. Writes are
// unbuffered and counted, so that a full disk is never taken for success. Every failure sets
// the error state; until commit() the old file stays as it was.
class WholeFileWriter
{
public:
    explicit WholeFileWriter(ErrorState& error);
    ~WholeFileWriter(); // a write not committed is abandoned
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    bool open(const QString& fileSystemPath, const WholeFileOptions& options = {});
    // False, after abandoning the write and setting the error state, when not all went out.
    bool write(QByteArrayView bytes);
    bool commit();
    void cancel();

    // Why the last open() or commit() failed, where the error state alone does not tell.
    enum class Refusal {
        None,
        ChangedByAnotherProgram, // the file was no longer the one it was to replace
        NoCrashCopy              // it had to be written in place, and no copy could be kept
    };
    Refusal refusal() const { return m_refusal; }

    // After a replace, committed or not: another program's version that was in the file's place
    // when the new file went to take it, kept under a hidden name beside it; empty when the
    // replaced file was the one expected.
    const QString& displacedVersion() const { return m_displaced; }

private:
    bool refuse(Refusal why);
    // For a replace that must lose no other program's version: the new file beside the old
    // one, swapped into its place at commit.
    bool openBesides(const QString& path);
    bool commitByExchange();
    void keepDisplaced(const QString& displaced);
    // Counts bytes just written, and has the system start putting them on disk.
    void startWritingOut(qint64 bytes);

    ErrorState& m_error;
    std::optional<FileFingerprint> m_replacing;
    QString m_path;
    Refusal m_refusal = Refusal::None;
    bool m_exchanging = false;
    qint64 m_writtenOut = 0; // bytes written to the new file so far
    QString m_displaced;
    std::unique_ptr<InPlaceWriteGuard> m_old; // destroyed after m_output
    std::unique_ptr<QFileDevice> m_output;
};

} // namespace tavrin
