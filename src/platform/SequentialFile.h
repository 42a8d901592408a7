#pragma once

#include "FileFingerprint.h"
#include "WholeFileWriter.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace tavrin {

class ErrorState;

// The program's one sequential file (handle 1). Every failure sets the shared error state and
// execution goes on; nothing here shows a message.
//
// Items: each is written as a double quote, its text, a double quote and a line break.
// Reading skips leading spaces; a quoted item runs to the next double quote (across line breaks)
// and the rest of its line up to a comma or the line end is skipped; an unquoted item runs to the
// next comma or line end, with surrounding spaces removed.
class SequentialFile
{
public:
    explicit SequentialFile(ErrorState& error);
    ~SequentialFile();
    SequentialFile(const SequentialFile&) = delete;
    SequentialFile& operator=(const SequentialFile&) = delete;

    // Only a regular file is read (a device or a pipe fails at once), and whole.
    void openForReading(const QString& pathText);
    // The file is replaced whole when it is closed; until then the old file stays as it was.
    // Where it has to be written in place, its old content is kept against a crash (CrashCopy).
    // Given the fingerprint of the file it replaces, another program's version in its place is
    // never overwritten (writeRefusal()).
    void openForWriting(const QString& pathText,
                        const std::optional<FileFingerprint>& replacing = {});
    bool isOpen() const { return m_mode != Mode::Closed; }
    void close();

    void writeItem(const QString& text);
    // At the end of the file this fails and leaves target unchanged.
    void readItem(QString& target);
    bool atEnd();

    // What the items left to read hold, found without keeping any of them; reading goes on
    // from where it was.
    struct ItemScan
    {
        qsizetype items = 0;
        qsizetype lastFilled = -1; // the last item that is not empty, counted from 0
        bool textSkipped = false;  // some text after a closing quote was skipped
        // For each run of runLength items, from the first item left: whether any holds text.
        std::vector<bool> filledRuns;
    };
    ItemScan scanRemainingItems(qsizetype runLength);
    // Moves past the next item without keeping it; fails at the end of the file.
    void skipItem();

    // The file as it was when last opened for reading.
    const FileFingerprint& readFingerprint() const { return m_readFingerprint; }
    // Open for reading, and holding byte for byte what the last write put there (the write
    // just before this open, to the same file): its items read back as they were written.
    bool holdsWhatWasLastWritten() const { return m_mode == Mode::Reading && m_holdsLastWritten; }

    // A text that the file cannot hold (a double quote, or a character outside the code page)
    // abandons the write: nothing is written when the file is closed, and the old file stays.
    bool writeRefused() const { return m_writeRefused; }
    const QString& refusedText() const { return m_refusedText; }

    static bool canHold(const QString& text);

    // Why the last write could not open or could not replace the file, where the error state
    // alone does not tell.
    WholeFileWriter::Refusal writeRefusal() const { return m_writeRefusal; }
    // After the last write: another program's version that it replaced, kept beside the file
    // under a hidden name (WholeFileWriter::displacedVersion()); empty for none.
    const QString& displacedVersion() const { return m_displacedVersion; }

private:
    enum class Mode { Closed, Reading, Writing };

    // Where the next item's text lies, the item and its delimiter passed.
    struct ItemBounds
    {
        qsizetype start = 0;
        qsizetype end = 0;
        bool quoted = false;
        bool textSkipped = false; // text after the closing quote was passed over
    };
    ItemBounds passItem();
    QString nextItem();
    // Moves past the next item; its length in bytes, and whether text after a closing quote
    // was skipped.
    qsizetype skipItem(bool& textSkipped);
    // True when text other than blanks was skipped.
    bool skipToItemEnd();
    // False, after abandoning the write and setting the error state, when not all went out.
    bool flushPending();

    ErrorState& m_error;
    // What the last completed write put in the file, kept until the next open for reading.
    QString m_lastWrittenPath;
    QByteArray m_lastWritten;
    bool m_holdsLastWritten = false;
    Mode m_mode = Mode::Closed;
    QString decodeItem(qsizetype start, qsizetype length) const;

    QByteArray m_bytes;
    bool m_utf8 = false;
    qsizetype m_position = 0;
    FileFingerprint m_readFingerprint;
    std::unique_ptr<WholeFileWriter> m_output;
    QByteArray m_pending;
    bool m_writeRefused = false;
    WholeFileWriter::Refusal m_writeRefusal = WholeFileWriter::Refusal::None;
    QString m_displacedVersion;
    QString m_refusedText;
};

} // namespace tavrin
