/*
 * Reads and writes a file of items through memory. Opening for reading loads the whole file into
 * m_bytes, and the item methods move m_position along it. Writing collects encoded items in
 * m_pending, hands them in blocks to a WholeFileWriter and commits only in close(), so a write
 * that is not closed is not finished. The object is closed, reading or writing, and a second open
 * without a close() between is refused. The bytes written are also kept, so that the next open for
 * reading can tell whether the file still holds them.
 */
#include "SequentialFile.h"

#include "CodePage.h"
#include "ErrorState.h"
#include "FileErrors.h"
#include "PathText.h"
#include "WholeFileWriter.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace tavrin {

namespace {
// 1 MiB. writeItem() flushes after the item that reaches this size, so no item is split between
// two blocks.
constexpr qsizetype pendingFlushSize = 1 << 20;

bool endsField(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

// QByteArray::append goes through its general insert; an item's quotes and line end are
// written a million times for a large list file.
template <qsizetype size> void appendRaw(QByteArray& out, const char (&bytes)[size])
{
    const qsizetype start = out.size();
    // The size of a literal counts its closing zero, which must stay out of the file: a quote with
    // CR and LF has size 4 and adds 3 bytes.
    out.resize(start + size - 1);
    std::memcpy(out.data() + start, bytes, size - 1);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
} // namespace

SequentialFile::SequentialFile(ErrorState& error) : m_error(error) {}

SequentialFile::~SequentialFile() = default;

void SequentialFile::openForReading(const QString& pathText)
{
    if (isOpen()) {
        m_error.set(ErrorNumber::FileAlreadyOpen);
        return;
    }
    const QString path = toFileSystemPath(pathText);
    QFile file(path);
    if (pathExists(pathText) && !isRegularFile(pathText)) {
        // Opening a pipe would wait for a writer, and a device never ends.
        m_error.set(ErrorNumber::PathFileAccessError, QStringLiteral("Not a regular file"));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        setOpenError(m_error, path, file.errorString());
        return;
    }
    // The check above looked at the path; this one looks at the file really opened, which may have
    // taken its place in between.
    if (!isRegularFile(file)) {
        m_error.set(ErrorNumber::PathFileAccessError, QStringLiteral("Not a regular file"));
        return;
    }
    const QByteArray bytes = file.read(file.size());
    // An empty file and a failed read can both give no bytes, so the file's error decides and not
    // the length.
    if (file.error() != QFileDevice::NoError) {
        m_error.set(ErrorNumber::PathFileAccessError, file.errorString());
        return;
    }
    // Compared before the copy is cleared below, so it serves one successful open; an open that
    // failed above leaves it for the next. An empty copy stands for no completed write and never
    // matches.
    m_holdsLastWritten =
        !m_lastWritten.isEmpty() && m_lastWrittenPath == path && bytes == m_lastWritten;
    m_lastWritten.clear();
    m_lastWrittenPath.clear();
    m_readFingerprint = fingerprintOf(path, bytes);
    m_bytes = CodePage::itemBytes(bytes, m_utf8);
    m_position = 0;
    m_mode = Mode::Reading;
}

void SequentialFile::openForWriting(const QString& pathText,
                                    const std::optional<FileFingerprint>& replacing)
{
    if (isOpen()) {
        m_error.set(ErrorNumber::FileAlreadyOpen);
        return;
    }
    const QString path = toFileSystemPath(pathText);
    // Kept local until it is open: on failure it is dropped, the object stays closed, and only the
    // refusal is left for the caller.
    auto output = std::make_unique<WholeFileWriter>(m_error);
    WholeFileOptions options;
    options.keepCrashCopy = true;
    options.replacing = replacing;
    m_writeRefusal = WholeFileWriter::Refusal::None;
    m_displacedVersion.clear();
    if (!output->open(path, options)) {
        m_writeRefusal = output->refusal();
        return;
    }
    m_output = std::move(output);
    m_pending.clear();
    m_pending.reserve(2 * pendingFlushSize); // flushed at the first, so never grown
    m_lastWritten.clear();
    m_lastWrittenPath = path;
    // A save writes about what the file held: room for that, and one record's worth more.
    m_lastWritten.reserve(QFileInfo(m_lastWrittenPath).size() + pendingFlushSize);
    m_writeRefused = false;
    m_refusedText.clear();
    m_mode = Mode::Writing;
}

void SequentialFile::close()
{
    if (m_mode == Mode::Writing) {
        // The order counts: a refused text prevents both the last flush and the commit, and a
        // failed flush prevents the commit. The writer's results are fetched below before it is
        // destroyed.
        const bool written = !m_writeRefused && flushPending() && m_output->commit();
        if (m_writeRefused)
            m_output->cancel();
        m_writeRefusal = m_output->refusal();
        m_displacedVersion = m_output->displacedVersion();
        // The file may not hold these bytes after a refused or failed write, so the next open must
        // not compare with them.
        if (!written)
            m_lastWritten.clear();
        m_output.reset();
        m_pending.clear();
    }
    m_bytes.clear();
    m_position = 0;
    m_mode = Mode::Closed;
}

// Makes the same two tests as writeItem(), to be asked before a write is lost. A quote has no
// escape in the file: a"b would be read back as a.
bool SequentialFile::canHold(const QString& text)
{
    return !text.contains(QLatin1Char('"')) && CodePage::canHold(text);
}

void SequentialFile::writeItem(const QString& text)
{
    if (m_mode != Mode::Writing) {
        m_error.set(ErrorNumber::BadFileNameOrNumber);
        return;
    }
    // Later items are passed over without an error, so m_refusedText keeps the first text refused.
    if (m_writeRefused)
        return;
    // Marks where this item begins, so that a refused text is taken out again together with its
    // opening quote.
    const qsizetype start = m_pending.size();
    appendRaw(m_pending, "\"");
    if (text.contains(QLatin1Char('"')) || !CodePage::appendEncoded(text, m_pending)) {
        m_pending.truncate(start);
        m_writeRefused = true;
        m_refusedText = text;
        return;
    }
    appendRaw(m_pending, "\"\r\n");
    if (m_pending.size() >= pendingFlushSize)
        flushPending();
}

bool SequentialFile::flushPending()
{
    const bool complete = m_output->write(m_pending);
    if (complete) // a copy: shared, the items' room would go with the next write
        m_lastWritten.append(QByteArrayView(m_pending));
    m_pending.resize(0); // keeps its room for the next items
    return complete;
}

void SequentialFile::readItem(QString& target)
{
    if (m_mode != Mode::Reading) {
        m_error.set(ErrorNumber::BadFileNameOrNumber);
        return;
    }
    if (m_position >= m_bytes.size()) {
        m_error.set(ErrorNumber::InputPastEndOfFile);
        return;
    }
    target = nextItem();
}

void SequentialFile::skipItem()
{
    if (m_mode != Mode::Reading) {
        m_error.set(ErrorNumber::BadFileNameOrNumber);
        return;
    }
    if (m_position >= m_bytes.size()) {
        m_error.set(ErrorNumber::InputPastEndOfFile);
        return;
    }
    bool textSkipped = false;
    skipItem(textSkipped);
}

bool SequentialFile::atEnd()
{
    // Answering true here lets a loop that reads until the end stop when the file is not open for
    // reading.
    if (m_mode != Mode::Reading) {
        m_error.set(ErrorNumber::BadFileNameOrNumber);
        return true;
    }
    return m_position >= m_bytes.size();
}

QString SequentialFile::decodeItem(qsizetype start, qsizetype length) const
{
    const QByteArrayView bytes(m_bytes.constData() + start, length);
    return m_utf8 ? QString::fromUtf8(bytes) : CodePage::decode(bytes);
}

// Both reading and skipping go through here, so they agree on where items end. With "a,b" x,c the
// bounds are 1 and 4, the x sets textSkipped, and m_position ends at 8, on the c.
SequentialFile::ItemBounds SequentialFile::passItem()
{
    const char* data = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    while (m_position < size && isBlank(data[m_position]))
        ++m_position;
    if (m_position < size && data[m_position] == '"') {
        const qsizetype start = m_position + 1;
        qsizetype closing = m_bytes.indexOf('"', start);
        if (closing < 0)
            closing = size;
        // Without a closing quote this is one past the size, so the end must be tested with < or
        // >=, not by equality.
        m_position = closing + 1;
        const bool textSkipped = skipToItemEnd();
        return {start, closing, true, textSkipped};
    }
    const qsizetype start = m_position;
    while (m_position < size && !endsField(data[m_position]))
        ++m_position;
    const qsizetype end = m_position;
    // The loop stopped at a delimiter or at the end, so this passes only the delimiter and there
    // is no text to report.
    skipToItemEnd();
    return {start, end, false, false};
}

QString SequentialFile::nextItem()
{
    const ItemBounds item = passItem();
    const QString text = decodeItem(item.start, item.end - item.start);
    return item.quoted ? text : text.trimmed();
}

qsizetype SequentialFile::skipItem(bool& textSkipped)
{
    const ItemBounds item = passItem();
    if (item.quoted) {
        // Only ever turned on, so one flag can gather the answer over a whole scan.
        textSkipped = textSkipped || item.textSkipped;
        return item.end - item.start;
    }
    // Blanks at either end do not count, as in a read item; those before it are passed already.
    qsizetype end = item.end;
    // For an unquoted ab with two blanks after it, the four bytes shrink to a length of 2.
    while (end > item.start && isBlank(m_bytes.at(end - 1)))
        --end;
    return end - item.start;
}

// runLength must not be 0, as it divides the item count. With runs of 3 and seven items of which
// only the fifth holds text, filledRuns is false, true, false and lastFilled is 4.
SequentialFile::ItemScan SequentialFile::scanRemainingItems(qsizetype runLength)
{
    ItemScan scan;
    if (m_mode != Mode::Reading)
        return scan;
    const qsizetype resumeAt = m_position;
    while (m_position < m_bytes.size()) {
        if (scan.items % runLength == 0)
            scan.filledRuns.push_back(false);
        if (skipItem(scan.textSkipped) > 0) {
            scan.lastFilled = scan.items;
            scan.filledRuns.back() = true;
        }
        ++scan.items;
    }
    m_position = resumeAt;
    return scan;
}

// Skips what is left of the item's field and its delimiter: a comma, or one line end.
bool SequentialFile::skipToItemEnd()
{
    const char* data = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    bool skippedText = false;
    while (m_position < size && !endsField(data[m_position])) {
        if (!isBlank(data[m_position]))
            skippedText = true;
        ++m_position;
    }
    if (m_position >= size)
        return skippedText;
    const char delimiter = data[m_position++];
    // CR and LF together are one line end; taken singly, the LF would give an extra empty item
    // after each line.
    if (delimiter == '\r' && m_position < size && data[m_position] == '\n')
        ++m_position;
    return skippedText;
}

} // namespace tavrin
