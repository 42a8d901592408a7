/*
 * Reads and writes a file of quoted items through large buffers, in a mode that an open sets and
 * close() ends. For reading, fillWindow() pulls raw blocks into m_window, hashes them and turns
 * UTF-16 into UTF-8; findItem() marks an item as offsets from m_position, the item is decoded, and
 * then m_position moves past it. For writing, writeItem() gathers encoded items in m_pending,
 * which goes to a WholeFileWriter in large pieces and is committed by close(). Both ways leave a
 * size, a hash and a stamp by which the file can be recognised later.
 */
#include "platform/files/SequentialFile.h"

#include "platform/files/ErrorState.h"
#include "platform/files/FileErrors.h"
#include "platform/files/WholeFileWriter.h"
#include "platform/text/ByteSearch.h"
#include "platform/text/CodePage.h"
#include "platform/text/PathText.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace tavrin {

namespace {
constexpr qsizetype pendingFlushSize = 1 << 20;
// Flushed once it holds pendingFlushSize bytes, so an item shorter than that always fits.
constexpr qsizetype pendingRoom = 2 * pendingFlushSize;
constexpr qsizetype readBlockSize = 1 << 20;

bool endsField(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

bool endsLine(char c)
{
    return c == '\r' || c == '\n';
}

// Narrower than trimInPlace(), which takes off every character QChar counts as a space.
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// What QString::trimmed() takes off, done on the decoded characters in place.
qsizetype trimInPlace(char16_t* text, qsizetype size)
{
    // The end is cut first, so a text of spaces alone stops at 0 and the second loop does not run.
    // For "  ab " end becomes 4 and start 2; two characters move to the front and 2 is returned.
    qsizetype end = size;
    while (end > 0 && QChar::isSpace(text[end - 1]))
        --end;
    qsizetype start = 0;
    while (start < end && QChar::isSpace(text[start]))
        ++start;
    if (start > 0)
        std::memmove(text, text + start, static_cast<size_t>(end - start) * sizeof(char16_t));
    return end - start;
}
} // namespace

SequentialFile::SequentialFile(ErrorState& error) : m_error(error) {}

// Defined here because the header only declares QFile, and the unique_ptr needs the whole type to
// delete it. It does not call close(), so the owner must do that for a write to be committed.
SequentialFile::~SequentialFile() = default;

void SequentialFile::openForReading(const QString& pathText)
{
    if (isOpen()) {
        m_error.set(ErrorNumber::FileAlreadyOpen);
        return;
    }
    m_readFingerprint = {};
    const QString path = toFileSystemPath(pathText);
    if (pathExists(pathText) && !isRegularFile(pathText)) {
        // Opening a pipe would wait for a writer, and a device never ends.
        m_error.set(ErrorNumber::PathFileAccessError, QStringLiteral("Not a regular file"));
        return;
    }
    // Taken before the file is open: on Windows the toolkit tells an open file's times otherwise.
    const FileStamp stamp = stampOf(path);
    auto input = std::make_unique<QFile>(path);
    if (!input->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        setOpenError(m_error, path, input->errorString());
        return;
    }
    // Asked again of the open file itself, as the path may have come to name something else since
    // the first test.
    if (!isRegularFile(*input)) {
        m_error.set(ErrorNumber::PathFileAccessError, QStringLiteral("Not a regular file"));
        return;
    }
    m_input = std::move(input);
    m_toCompare.reset();
    // The last write is worth comparing only if it went to this same path. m_lastWritten itself is
    // dropped either way, so writtenFingerprint() has nothing to give after this open.
    if (m_lastWritten && m_lastWritten->path == path)
        m_toCompare = m_lastWritten;
    m_lastWritten.reset();
    m_holdsLastWritten = false;
    // The content hash is not known yet; close() fills it in once the whole file has gone through
    // m_hash.
    m_readFingerprint = fingerprintOf(path, 0);
    m_readStamp = Stamped{path, {}, stamp};
    // Set before startReading(), so that close() finds the reading mode and releases m_input if
    // the first block fails.
    m_mode = Mode::Reading;
    if (!startReading())
        close();
}

// Reads the first block, which tells the encoding by its byte-order mark.
bool SequentialFile::startReading()
{
    m_window.clear();
    m_position = 0;
    m_inputEnded = false;
    m_utf8 = false;
    m_utf16.reset();
    m_hash = ContentHash();
    if (!m_input->seek(0)) {
        m_error.set(ErrorNumber::PathFileAccessError, m_input->errorString());
        return false;
    }
    // Cleared before the read, because fillWindow() sets it on an error but does not clear it. The
    // result of fillWindow() cannot serve here: it is false for an empty file too.
    m_readFailed = false;
    fillWindow();
    if (m_readFailed)
        return false;
    const QByteArrayView start(m_window);
    if (start.startsWith("\xEF\xBB\xBF")) {
        m_utf8 = true;
        m_position = 3;
    } else if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF")) {
        // Read as UTF-8 from here on, so that the delimiters stay single bytes.
        m_utf8 = true;
        m_utf16.emplace(start.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                     : QStringConverter::Utf16BE);
        // This first block came in before m_utf16 was set, so it is still raw and is decoded here;
        // later blocks are decoded in fillWindow(). The hash has already taken the raw bytes,
        // byte-order mark included.
        const QByteArray rest = QString(m_utf16->decode(start.sliced(2))).toUtf8();
        m_window = rest;
    }
    return true;
}

// Keeps the unread bytes and adds at least one new byte after them, or returns false with the
// unread bytes still in place. Pointers and views into m_window are invalid afterwards, but
// offsets from m_position still hold.
bool SequentialFile::fillWindow()
{
    if (m_inputEnded || !m_input)
        return false;
    m_window.remove(0, m_position);
    m_position = 0;
    const qsizetype kept = m_window.size();
    for (;;) {
        // Grown by doubling only while one item is longer than a block.
        if (m_window.capacity() < kept + readBlockSize)
            m_window.reserve(std::max(kept + readBlockSize, 2 * m_window.capacity()));
        m_window.resize(kept + readBlockSize);
        const qint64 got = m_input->read(m_window.data() + kept, readBlockSize);
        if (got < 0) {
            m_readFailed = true;
            m_error.set(ErrorNumber::PathFileAccessError, m_input->errorString());
        }
        // An error ends the input just as the end of the file does; m_readFailed tells the two
        // apart.
        const qsizetype read = got > 0 ? static_cast<qsizetype>(got) : 0;
        m_window.resize(kept + read);
        if (read == 0) {
            m_inputEnded = true;
            return false;
        }
        // Hashed before any decoding, so that the value describes the bytes on disk and can be
        // compared with the hash of a write.
        m_hash.add(QByteArrayView(m_window.constData() + kept, read));
        if (m_utf16) {
            const QByteArray utf8 =
                QString(m_utf16->decode(QByteArrayView(m_window.constData() + kept, read)))
                    .toUtf8();
            m_window.resize(kept);
            m_window.append(utf8);
        }
        // A block may decode to nothing, such as a lone half of a UTF-16 unit. Reading goes on
        // then, since true promises the scans something new to look at.
        if (m_window.size() > kept)
            return true;
    }
}

void SequentialFile::hashRest()
{
    if (!m_input)
        return;
    // What lies in the window was hashed as it came in, so it can be dropped and only the unread
    // rest is added. No item can be read after this.
    m_window.clear();
    m_position = 0;
    QByteArray block(readBlockSize, Qt::Uninitialized);
    while (!m_inputEnded) {
        const qint64 got = m_input->read(block.data(), readBlockSize);
        if (got <= 0) {
            m_inputEnded = true;
            break;
        }
        m_hash.add(QByteArrayView(block.constData(), static_cast<qsizetype>(got)));
    }
}

bool SequentialFile::holdsWhatWasLastWritten()
{
    if (m_mode != Mode::Reading || !m_toCompare)
        return false;
    // Copied and then cleared before any comparison, which is what makes a second call after the
    // same open return false.
    const Written written = *m_toCompare;
    m_toCompare.reset();
    // A different size settles it without reading the file.
    if (written.size != m_readFingerprint.size)
        return false;
    // Nothing was taken from the file yet: hash it whole, and start over if it differs.
    m_window.clear();
    if (!m_input->seek(0)) {
        m_error.set(ErrorNumber::PathFileAccessError, m_input->errorString());
        return false;
    }
    m_inputEnded = false;
    m_hash = ContentHash();
    hashRest();
    // When the hashes agree the window is empty and the input is at its end, so atEnd() is true
    // from here on.
    m_holdsLastWritten = m_hash.value() == written.hash;
    // If the file cannot be started over, the input is marked as ended so that no further block is
    // read.
    if (!m_holdsLastWritten && !startReading())
        m_inputEnded = true;
    return m_holdsLastWritten;
}

std::optional<FileFingerprint> SequentialFile::writtenFingerprint() const
{
    if (m_mode != Mode::Closed)
        return std::nullopt;
    return writtenFingerprintOnceClosed();
}

// Leaves out the test of the mode, for close(), which needs the value while the mode is still
// Writing.
std::optional<FileFingerprint> SequentialFile::writtenFingerprintOnceClosed() const
{
    if (!m_lastWritten)
        return std::nullopt;
    return FileFingerprint{true, m_lastWritten->size, m_lastWritten->hash};
}

bool SequentialFile::bearsStampOf(const FileFingerprint& known, const QString& pathText) const
{
    // The remembered values are compared first and the file system is asked last. The stamp's own
    // size must match too: for a read it was taken before the open, so a file that changed size in
    // between is not recognised.
    if (!m_stamped || !known.exists || !m_stamped->fingerprint.exists)
        return false;
    const QString path = toFileSystemPath(pathText);
    return m_stamped->path == path && m_stamped->fingerprint.size == known.size &&
           m_stamped->fingerprint.contentHash == known.contentHash &&
           m_stamped->stamp.size == known.size && stampOf(path) == m_stamped->stamp;
}

void SequentialFile::openForWriting(const QString& pathText,
                                    const std::optional<FileFingerprint>& replacing)
{
    if (isOpen()) {
        m_error.set(ErrorNumber::FileAlreadyOpen);
        return;
    }
    const QString path = toFileSystemPath(pathText);
    auto output = std::make_unique<WholeFileWriter>(m_error);
    WholeFileOptions options;
    options.keepCrashCopy = true;
    options.replacing = replacing;
    // Cleared before the attempt, so that both tell of this write even if the open fails.
    m_writeRefusal = WholeFileWriter::Refusal::None;
    m_displacedVersion.clear();
    if (!output->open(path, options)) {
        m_writeRefusal = output->refusal();
        return;
    }
    m_output = std::move(output);
    m_pending = QByteArray(pendingRoom, Qt::Uninitialized);
    m_pendingSize = 0;
    m_lastWritten.reset();
    m_writingPath = path;
    m_writtenHash = ContentHash();
    m_writtenSize = 0;
    m_writeRefused = false;
    m_refusedText.clear();
    m_mode = Mode::Writing;
}

void SequentialFile::close()
{
    if (m_mode == Mode::Writing) {
        // The order matters: the last buffered items must go out before the commit, and a refused
        // text or a failed flush keeps the commit from being reached.
        const bool written = !m_writeRefused && flushPending() && m_output->commit();
        if (m_writeRefused)
            m_output->cancel();
        // Taken before m_output is released below, as they are the writer's to tell.
        m_writeRefusal = m_output->refusal();
        m_displacedVersion = m_output->displacedVersion();
        m_stamped.reset();
        if (written) {
            // Set before the stamp, whose fingerprint is built from it. The stamp is asked for
            // after the commit, when the new file is in place.
            m_lastWritten = Written{m_writingPath, m_writtenSize, m_writtenHash.value()};
            m_stamped =
                Stamped{m_writingPath, *writtenFingerprintOnceClosed(), stampOf(m_writingPath)};
        }
        m_output.reset();
        m_pending = QByteArray();
        m_encodedItem = QByteArray();
        m_pendingSize = 0;
    }
    if (m_mode == Mode::Reading) {
        // A caller may stop before the last item, so the rest is hashed here to make the
        // fingerprint cover the whole file. After a match in holdsWhatWasLastWritten() the hash is
        // already complete.
        if (!m_holdsLastWritten)
            hashRest();
        m_readFingerprint.contentHash = m_hash.value();
        m_stamped.reset();
        // A read that failed has a hash of only part of the file, so it leaves no stamp to be
        // recognised by.
        if (!m_readFailed)
            m_stamped = Stamped{m_readStamp.path, m_readFingerprint, m_readStamp.stamp};
        m_input.reset();
        m_utf16.reset();
        m_toCompare.reset();
    }
    m_window = QByteArray();
    m_position = 0;
    m_mode = Mode::Closed;
}

// The same two conditions on which writeItem() refuses a text, so a caller can ask before opening
// the file. Keep the two in step.
bool SequentialFile::canHold(const QString& text)
{
    return !text.contains(QLatin1Char('"')) && CodePage::canHold(text);
}

void SequentialFile::writeItem(QAnyStringView text)
{
    if (m_mode != Mode::Writing) {
        m_error.set(ErrorNumber::BadFileNameOrNumber);
        return;
    }
    // After one refusal later items are ignored and refusedText() stays the first text refused;
    // close() cancels the write.
    if (m_writeRefused)
        return;
    // The common case written straight into the buffer, in one pass over the text: its
    // quotes, its bytes and its line end.
    const qsizetype plainSize = text.size() + 4;
    if (m_pendingSize + plainSize <= m_pending.size()) {
        char* out = m_pending.data() + m_pendingSize;
        const bool plain = text.visit([out](auto view) {
            using View = decltype(view);
            if constexpr (std::is_same_v<View, QStringView>)
                return CodePage::writeIfPlainAscii(view, out + 1);
            else // Latin-1 or UTF-8 (an empty slot's text): plain ASCII is the same in both
                return CodePage::writeIfPlainAscii(
                    QLatin1StringView(reinterpret_cast<const char*>(view.data()), view.size()),
                    out + 1);
        });
        // m_pendingSize moves only on success. Otherwise whatever was put past it does not count,
        // and the slower way below writes over it.
        if (plain) {
            out[0] = '"';
            std::memcpy(out + 1 + text.size(), "\"\r\n", 3);
            m_pendingSize += plainSize;
            if (m_pendingSize >= pendingFlushSize)
                flushPending();
            return;
        }
    }
    const QString whole = text.toString();
    m_encodedItem.resize(0); // keeps its room for the next one
    m_encodedItem.append('"');
    // The item is built apart from m_pending, so a text refused halfway leaves no part of itself
    // in the buffer.
    if (whole.contains(QLatin1Char('"')) || !CodePage::appendEncoded(whole, m_encodedItem)) {
        m_writeRefused = true;
        m_refusedText = whole;
        return;
    }
    m_encodedItem.append("\"\r\n");
    appendPending(m_encodedItem);
}

void SequentialFile::appendPending(QByteArrayView bytes)
{
    // What is waiting goes out first, which keeps the items in order even when the new one
    // bypasses the buffer below.
    if (m_pendingSize + bytes.size() > m_pending.size())
        flushPending();
    if (bytes.size() > m_pending.size()) {
        writeOut(bytes); // longer than the buffer: it goes out as it is
        return;
    }
    std::memcpy(m_pending.data() + m_pendingSize, bytes.data(), size_t(bytes.size()));
    m_pendingSize += bytes.size();
    if (m_pendingSize >= pendingFlushSize)
        flushPending();
}

bool SequentialFile::flushPending()
{
    const bool complete = writeOut(QByteArrayView(m_pending.constData(), m_pendingSize));
    // Emptied on failure too, so that later items still find room and m_pendingSize stays within
    // the buffer.
    m_pendingSize = 0;
    return complete;
}

bool SequentialFile::writeOut(QByteArrayView bytes)
{
    const bool complete = m_output->write(bytes);
    if (complete) {
        // Only bytes that went out in full are counted, so that size and hash describe the file's
        // content once it is committed.
        m_writtenHash.add(bytes);
        m_writtenSize += bytes.size();
    }
    return complete;
}

void SequentialFile::readItem(QString& target)
{
    if (!itemAhead())
        return;
    const ItemBounds bounds = findItem(ItemRule::Items);
    // The view is made after findItem(), which may have refilled the window, and is used up before
    // m_position moves, since the bounds count from there.
    const RawItem item{itemBytes(bounds), bounds.quoted, bounds.textSkipped, bounds.lineBreaks,
                       bounds.endedByComma};
    // One character per byte is enough room, as no encoding read here gives more UTF-16 units than
    // bytes; the text is then cut to what was decoded.
    QString text(item.bytes.size(), Qt::Uninitialized);
    text.resize(decodeItem(item, reinterpret_cast<char16_t*>(text.data())));
    target = text;
    m_lastItemTextSkipped = bounds.textSkipped;
    m_lastItemEndedByComma = bounds.endedByComma;
    m_position += bounds.next;
}

void SequentialFile::skipItem()
{
    if (!itemAhead())
        return;
    // The flags about the last item read keep their values, as they speak of readItem() alone.
    m_position += findItem(ItemRule::Items).next;
}

bool SequentialFile::itemAhead()
{
    if (m_mode != Mode::Reading) {
        m_error.set(ErrorNumber::BadFileNameOrNumber);
        return false;
    }
    if (atEnd()) {
        m_error.set(ErrorNumber::InputPastEndOfFile);
        return false;
    }
    return true;
}

bool SequentialFile::atEnd()
{
    if (m_mode != Mode::Reading) {
        m_error.set(ErrorNumber::BadFileNameOrNumber);
        return true;
    }
    // May read a block to find out. Blanks at the end of the file still count as something ahead,
    // and findItem() makes one empty item of them.
    return available() <= 0 && !fillWindow();
}

void SequentialFile::readRemainingItems(ItemRule rule, ItemSink& sink)
{
    if (m_mode != Mode::Reading) {
        m_error.set(ErrorNumber::BadFileNameOrNumber);
        return;
    }
    const bool items = rule == ItemRule::Items;
    while (!atEnd()) {
        // An empty item before a comma, the most common item of a hand-made or hostile file.
        if (items && m_window.at(m_position) == ',') {
            // The same result findItem() would give, without its scans. The byte can be looked at
            // because atEnd() has just made sure there is one.
            sink.take(*this, RawItem{{}, false, false, 0, true});
            ++m_position;
            continue;
        }
        const ItemBounds bounds = findItem(rule);
        sink.take(*this, RawItem{itemBytes(bounds), bounds.quoted, bounds.textSkipped,
                                 bounds.lineBreaks, bounds.endedByComma});
        // Moved only after the sink is done, because the item's view and its offsets rest on the
        // old position.
        m_position += bounds.next;
    }
}

qsizetype SequentialFile::decodeItem(const RawItem& item, char16_t* out) const
{
    const qsizetype length =
        m_utf8 ? CodePage::decodeUtf8Into(item.bytes, out) : CodePage::decodeInto(item.bytes, out);
    // Blanks inside quotes belong to the text. An unquoted item has lost its leading spaces and
    // tabs in findItem(), but may still have trailing ones, or other spaces such as a no-break
    // space.
    return item.quoted ? length : trimInPlace(out, length);
}

QByteArrayView SequentialFile::itemBytes(const ItemBounds& item) const
{
    return QByteArrayView(m_window.constData() + m_position + item.start, item.end - item.start);
}

template <typename Stop> qsizetype SequentialFile::scanTo(qsizetype from, Stop stop)
{
    for (;;) {
        // Taken anew each round, as a refill may move the window. The offset in from carries over,
        // so bytes already looked at are not scanned twice.
        const char* data = m_window.constData() + m_position;
        const qsizetype size = available();
        for (; from < size; ++from) {
            if (stop(data[from]))
                return from;
        }
        if (!fillWindow())
            return -1;
    }
}

// Does what scanTo() does, but hands the search to findByte(), as a quoted text may be long.
qsizetype SequentialFile::scanToQuote(qsizetype from)
{
    for (;;) {
        const char* data = m_window.constData() + m_position;
        const qsizetype size = available();
        if (from < size) {
            if (const char* found = findByte(data + from, data + size, '"'))
                return found - data;
            from = size;
        }
        if (!fillWindow())
            return -1;
    }
}

// Offsets stay valid across a refill: it moves the window so that the reading position, where
// the item begins, comes first.
SequentialFile::ItemBounds SequentialFile::findItem(ItemRule rule)
{
    // Under rule Items, the bytes "ab" x,7 with their quotes give start 1, end 3, delimiter 6 and
    // next 7, with textSkipped and endedByComma set; the 7 is the next item.
    const bool lines = rule == ItemRule::Lines;
    const auto ends = [lines](char c) { return lines ? endsLine(c) : endsField(c); };
    ItemBounds item;
    const qsizetype first = scanTo(0, [](char c) { return !isBlank(c); });
    if (first < 0) {
        // Nothing but blanks is left: an empty item that takes them all, so the caller's position
        // reaches the end.
        item.start = item.end = item.next = available();
        return item;
    }
    qsizetype delimiter = -1;
    if (byteAt(first) == '"') {
        item.quoted = true;
        item.start = first + 1;
        // The first quote closes the item; a doubled quote is no escape. In "a""b" the text is a,
        // and the rest is passed over as skipped text.
        const qsizetype closing = scanToQuote(item.start);
        item.end = closing < 0 ? available() : closing;
        if (lines) {
            // Fetched after scanToQuote(), which may have moved the window.
            const char* data = m_window.constData() + m_position;
            item.lineBreaks = std::count(data + item.start, data + item.end, '\n');
        }
        if (closing >= 0) {
            bool skipped = false;
            // Under rule Lines a comma does not stop this scan, so it counts as skipped text like
            // any other character that is not blank.
            delimiter = scanTo(closing + 1, [&](char c) {
                if (ends(c))
                    return true;
                skipped = skipped || !isBlank(c);
                return false;
            });
            item.textSkipped = skipped;
        }
    } else {
        item.start = first;
        delimiter = scanTo(first, ends);
        item.end = delimiter < 0 ? available() : delimiter;
    }
    // The input ended inside the item or right after it, so all that is left belongs to it and
    // there is no line end to count.
    if (delimiter < 0) {
        item.next = available();
        return item;
    }
    item.next = delimiter + 1;
    item.endedByComma = byteAt(delimiter) == ',';
    if (!item.endedByComma)
        ++item.lineBreaks;
    // The scan accepts any byte; it is there to load the one after the carriage return when the
    // pair is split between two blocks. Without it the line feed would be read as an empty item of
    // its own.
    if (byteAt(delimiter) == '\r' && scanTo(delimiter + 1, [](char) { return true; }) >= 0 &&
        byteAt(delimiter + 1) == '\n')
        ++item.next;
    return item;
}

} // namespace tavrin
