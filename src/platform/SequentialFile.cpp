#include "SequentialFile.h"

#include "CodePage.h"
#include "ErrorState.h"
#include "FileErrors.h"
#include "InPlaceWriteGuard.h"
#include "PathText.h"

#include <QFile>
#include <QFileInfo>

namespace tavrin {

namespace {
constexpr qsizetype pendingFlushSize = 1 << 20;

bool endsField(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
} // namespace

SequentialFile::SequentialFile(ErrorState& error) : m_error(error) {}

SequentialFile::~SequentialFile()
{
    if (m_output)
        m_output->cancelWriting();
}

void SequentialFile::openForReading(const QString& pathText)
{
    if (isOpen()) {
        m_error.set(ErrorNumber::FileAlreadyOpen);
        return;
    }
    const QString path = toFileSystemPath(pathText);
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        setOpenError(m_error, path, file.errorString());
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_error.set(ErrorNumber::PathFileAccessError, file.errorString());
        return;
    }
    m_bytes = CodePage::itemBytes(bytes, m_utf8);
    m_position = 0;
    m_mode = Mode::Reading;
}

void SequentialFile::openForWriting(const QString& pathText)
{
    if (isOpen()) {
        m_error.set(ErrorNumber::FileAlreadyOpen);
        return;
    }
    const QString path = toFileSystemPath(pathText);
    auto output = std::make_unique<QSaveFile>(path);
    // A writable file in a folder where no new file can be made is still written, in place.
    output->setDirectWriteFallback(true);
    if (isUnwritableExisting(path)) {
        setOpenError(m_error, path, QStringLiteral("The file is not writable"));
        return;
    }
    // Unbuffered, so that a write cut short by a full disk shows in the count write() returns:
    // QSaveFile takes neither that nor a failed flush of its buffer for an error, and its
    // commit() would put the part written in the old file's place.
    auto original = std::make_unique<InPlaceWriteGuard>(path);
    if (!output->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        original->dismiss();
        setOpenError(m_error, path, output->errorString());
        return;
    }
    m_output = std::move(output);
    m_original = std::move(original);
    m_pending.clear();
    m_writeRefused = false;
    m_refusedText.clear();
    m_mode = Mode::Writing;
}

void SequentialFile::close()
{
    if (m_mode == Mode::Writing) {
        if (m_writeRefused) {
            m_output->cancelWriting();
        } else if (flushPending()) {
            if (m_output->commit())
                m_original->dismiss();
            else
                m_error.set(ErrorNumber::PathFileAccessError, m_output->errorString());
        }
        m_output.reset(); // closed before a file written in place gets its old bytes back
        m_original.reset();
        m_pending.clear();
    }
    m_bytes.clear();
    m_position = 0;
    m_mode = Mode::Closed;
}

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
    if (m_writeRefused)
        return;
    const qsizetype start = m_pending.size();
    m_pending.append('"');
    if (text.contains(QLatin1Char('"')) || !CodePage::appendEncoded(text, m_pending)) {
        m_pending.truncate(start);
        m_writeRefused = true;
        m_refusedText = text;
        return;
    }
    m_pending.append("\"\r\n");
    if (m_pending.size() >= pendingFlushSize)
        flushPending();
}

bool SequentialFile::flushPending()
{
    const qint64 written = m_pending.isEmpty() ? 0 : m_output->write(m_pending);
    const bool complete = written == m_pending.size();
    m_pending.clear();
    if (!complete) {
        // Abandoned, so that the old file stays; a short count means no space was left.
        const bool noSpace = written >= 0 || m_output->error() == QFileDevice::ResourceError;
        const QString why = noSpace ? QString() : m_output->errorString();
        m_output->cancelWriting();
        m_error.set(noSpace ? ErrorNumber::DiskFull : ErrorNumber::PathFileAccessError, why);
    }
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

bool SequentialFile::atEnd()
{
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

QString SequentialFile::nextItem()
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
        m_position = closing + 1;
        const QString item = decodeItem(start, closing - start);
        skipToItemEnd();
        return item;
    }
    const qsizetype start = m_position;
    while (m_position < size && !endsField(data[m_position]))
        ++m_position;
    const QString item = decodeItem(start, m_position - start).trimmed();
    skipToItemEnd();
    return item;
}

// Skips what is left of the item's field and its delimiter: a comma, or one line end.
void SequentialFile::skipToItemEnd()
{
    const char* data = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    while (m_position < size && !endsField(data[m_position]))
        ++m_position;
    if (m_position >= size)
        return;
    const char delimiter = data[m_position++];
    if (delimiter == '\r' && m_position < size && data[m_position] == '\n')
        ++m_position;
}

} // namespace tavrin
