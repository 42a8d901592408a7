#pragma once

#include "platform/files/ContentHash.h"
#include "platform/files/FileFingerprint.h"
#include "platform/files/WholeFileWriter.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <memory>
#include <optional>

class QFile;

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

    // Only a regular file is read (a device or a pipe fails at once). It is read in blocks as
    // its items are taken, never held whole.
    void openForReading(const QString& pathText);
    // The file is replaced whole when it is closed; until then the old file stays as it was.
    // Where it has to be written in place, its old content is kept against a crash (CrashCopy).
    // Given the fingerprint of the file it replaces, another program's version in its place is
    // never overwritten (writeRefusal()).
    void openForWriting(const QString& pathText,
                        const std::optional<FileFingerprint>& replacing = {});
    bool isOpen() const { return m_mode != Mode::Closed; }
    void close();

    void writeItem(QAnyStringView text);
    // At the end of the file this fails and leaves target unchanged.
    void readItem(QString& target);
    // Whether the item last read had text after its closing quote, or ended at a comma.
    bool lastItemTextSkipped() const { return m_lastItemTextSkipped; }
    bool lastItemEndedByComma() const { return m_lastItemEndedByComma; }
    // Moves past the next item without keeping it; fails at the end of the file.
    void skipItem();
    bool atEnd();

    // How the items are told apart. Items: the reading rule above. Lines: each item begins a
    // line, and what follows a quoted item's closing quote on its line is passed over, commas
    // and all; a line that holds no quoted item is one unquoted item.
    enum class ItemRule { Items, Lines };
    // One item as it lies in the file, valid only while it is handed over.
    struct RawItem
    {
        QByteArrayView bytes; // its text, undecoded (an unquoted item not yet trimmed)
        bool quoted = false;
        bool textSkipped = false; // text other than blanks after its closing quote was passed
        qsizetype lineBreaks = 0; // line ends passed with it, its own included (rule Lines)
        bool endedByComma = false;
    };
    class ItemSink
    {
    public:
        virtual ~ItemSink() = default;
        virtual void take(const SequentialFile& file, const RawItem& item) = 0;
    };
    // Hands every item left over to the sink, in order, to the end of the file.
    void readRemainingItems(ItemRule rule, ItemSink& sink);
    // Decodes an item that is being handed over into out, which has room for as many characters
    // as the item has bytes; the number written. An unquoted item loses its surrounding blanks.
    qsizetype decodeItem(const RawItem& item, char16_t* out) const;

    // The file as it was read; complete once it is closed.
    const FileFingerprint& readFingerprint() const { return m_readFingerprint; }
    // What the last write put in the file, once it replaced it, until the next open: its size
    // and ContentHash, counted as it went out.
    std::optional<FileFingerprint> writtenFingerprint() const;
    // Whether the file at the path bears the stamp it had when this object last read it whole
    // or wrote it, and known is what was read or written then. A first look only, for a caller
    // whose write compares the bytes all the same: two edits within one tick of the system's
    // clock may leave a stamp as it was.
    bool bearsStampOf(const FileFingerprint& known, const QString& pathText) const;
    // The next bearsStampOf() is false: the file is to be compared byte for byte.
    void forgetStamp() { m_stamped.reset(); }
    // Open for reading, and holding byte for byte what the last write put there (the write
    // just before this open, to the same file): its items read back as they were written, and
    // are not read again. Only the first call after an open can be true.
    bool holdsWhatWasLastWritten();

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

    // Where the next item lies, as offsets from the reading position.
    struct ItemBounds
    {
        qsizetype start = 0;
        qsizetype end = 0;
        qsizetype next = 0; // past its delimiter
        bool quoted = false;
        bool textSkipped = false;
        qsizetype lineBreaks = 0;
        bool endedByComma = false;
    };
    ItemBounds findItem(ItemRule rule);
    // Whether an item can be read here: open for reading and not at the end. Sets the error
    // state when not.
    bool itemAhead();
    QByteArrayView itemBytes(const ItemBounds& item) const;
    // Reads the next block into the window, dropping what was already read; false at the end.
    bool fillWindow();
    // The offset, from the reading position, of the first byte at or after from for which stop
    // is true; -1 when the input ends first.
    template <typename Stop> qsizetype scanTo(qsizetype from, Stop stop);
    qsizetype scanToQuote(qsizetype from);
    qsizetype available() const { return m_window.size() - m_position; }
    char byteAt(qsizetype offset) const { return m_window.at(m_position + offset); }
    bool startReading();
    std::optional<FileFingerprint> writtenFingerprintOnceClosed() const;
    // Reads and hashes what is left of the file without taking its items.
    void hashRest();
    // False, after abandoning the write and setting the error state, when not all went out.
    bool flushPending();
    void appendPending(QByteArrayView bytes);
    // Writes and hashes the bytes; false, as flushPending(), when not all went out.
    bool writeOut(QByteArrayView bytes);

    // What a completed write put in the file, kept until the next open for reading.
    struct Written
    {
        QString path;
        qint64 size = 0;
        quint64 hash = 0;
    };

    // The file last read whole or written, as its stamp and fingerprint told then.
    struct Stamped
    {
        QString path;
        FileFingerprint fingerprint;
        FileStamp stamp;
    };

    ErrorState& m_error;
    Mode m_mode = Mode::Closed;
    std::optional<Stamped> m_stamped;
    Stamped m_readStamp; // the file being read, as it was when it was opened
    std::optional<Written> m_lastWritten;
    std::optional<Written> m_toCompare; // the write before this open, not yet compared
    bool m_holdsLastWritten = false;

    std::unique_ptr<QFile> m_input;
    QByteArray m_window;
    qsizetype m_position = 0;
    bool m_inputEnded = false;
    bool m_readFailed = false;
    bool m_lastItemTextSkipped = false;
    bool m_lastItemEndedByComma = false;
    bool m_utf8 = false;
    std::optional<QStringDecoder> m_utf16; // for a file with a UTF-16 byte-order mark
    ContentHash m_hash;
    FileFingerprint m_readFingerprint;

    std::unique_ptr<WholeFileWriter> m_output;
    QByteArray m_pending; // a block of pendingRoom bytes, the first m_pendingSize of them in use
    qsizetype m_pendingSize = 0;
    QByteArray m_encodedItem; // an item that is not plain ASCII, encoded before it is added
    ContentHash m_writtenHash;
    qint64 m_writtenSize = 0;
    QString m_writingPath;
    bool m_writeRefused = false;
    WholeFileWriter::Refusal m_writeRefusal = WholeFileWriter::Refusal::None;
    QString m_displacedVersion;
    QString m_refusedText;
};

} // namespace tavrin
