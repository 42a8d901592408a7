#include "platform/text/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>

namespace tavrin {

namespace {

constexpr quint64 everyByte(unsigned char byte)
{
    return 0x0101010101010101u * byte;
}

// Whether any of the word's eight bytes is zero.
constexpr bool hasZeroByte(quint64 word)
{
    return ((word - everyByte(1)) & ~word & everyByte(0x80)) != 0;
}

// The common case, done without a converter: every character below 0x80. Written without a
// branch in the loop, so that the compiler can do many characters at a time.
bool appendIfAscii(QStringView text, QByteArray& out)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* target = out.data() + start;
    const char16_t* source = text.utf16();
    char16_t seen = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        seen |= source[i];
        target[i] = static_cast<char>(source[i]);
    }
    if (seen < 0x80)
        return true;
    out.truncate(start);
    return false;
}

// Eight bytes at a time: list files are large and almost always plain ASCII.
bool isAscii(QByteArrayView bytes)
{
    const char* data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, sizeof word);
        if (word & 0x8080808080808080ULL)
            return false;
    }
    for (; i < size; ++i) {
        if (static_cast<unsigned char>(data[i]) >= 0x80)
            return false;
    }
    return true;
}

QStringEncoder makeEncoder()
{
#ifdef Q_OS_WIN
    return QStringEncoder(QStringConverter::System);
#else
    return QStringEncoder("windows-1252");
#endif
}

QStringDecoder makeDecoder()
{
#ifdef Q_OS_WIN
    return QStringDecoder(QStringConverter::System);
#else
    return QStringDecoder("windows-1252");
#endif
}

QString decodeCodePage(QByteArrayView bytes)
{
    QStringDecoder decoder = makeDecoder();
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

QByteArray utf8FromUtf16(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    const QString text = QStringDecoder(encoding).decode(bytes);
    return text.toUtf8();
}

// Widens the bytes; false (out partly written) when one is not ASCII.
bool widenIfAscii(QByteArrayView bytes, char16_t* out)
{
    const auto* source = reinterpret_cast<const unsigned char*>(bytes.data());
    unsigned char seen = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        seen |= source[i];
        out[i] = source[i];
    }
    return seen < 0x80;
}

qsizetype copyInto(const QString& text, char16_t* out)
{
    std::memcpy(out, text.utf16(), static_cast<size_t>(text.size()) * sizeof(char16_t));
    return text.size();
}

#ifndef Q_OS_WIN
// A single-byte code page maps each byte alone: a table, made once from the converter.
struct ByteTable
{
    char16_t characters[256];
    ByteTable()
    {
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            const QString text = decodeCodePage(QByteArrayView(&c, 1));
            characters[byte] = text.size() == 1 ? text.at(0).unicode() : u'\uFFFD';
        }
    }
};
#endif

} // namespace

bool CodePage::writeIfPlainAscii(QStringView text, char* out)
{
    const char16_t* source = text.utf16();
    char16_t seen = 0;
    bool quote = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        seen |= source[i];
        quote |= source[i] == u'"';
        out[i] = static_cast<char>(source[i]);
    }
    return seen < 0x80 && !quote;
}

bool CodePage::writeIfPlainAscii(QLatin1StringView text, char* out)
{
    // Copied whole, then checked eight bytes at a time: most of a large list file's bytes pass
    // through here.
    const char* source = text.data();
    const qsizetype size = text.size();
    if (size > 0)
        std::memcpy(out, source, static_cast<size_t>(size));
    quint64 seen = 0;
    bool quote = false;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, source + i, sizeof word);
        seen |= word;
        quote |= hasZeroByte(word ^ everyByte('"'));
    }
    for (; i < size; ++i) {
        seen |= static_cast<unsigned char>(source[i]);
        quote |= source[i] == '"';
    }
    return (seen & everyByte(0x80)) == 0 && !quote;
}

qsizetype CodePage::decodeInto(QByteArrayView bytes, char16_t* out)
{
    if (widenIfAscii(bytes, out))
        return bytes.size();
#ifdef Q_OS_WIN
    // The system's code page may take two bytes for one character.
    return copyInto(decodeCodePage(bytes), out);
#else
    static const ByteTable table;
    const auto* source = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = table.characters[source[i]];
    return bytes.size();
#endif
}

qsizetype CodePage::decodeUtf8Into(QByteArrayView bytes, char16_t* out)
{
    if (widenIfAscii(bytes, out))
        return bytes.size();
    return copyInto(QString::fromUtf8(bytes), out);
}

bool CodePage::appendEncoded(QStringView text, QByteArray& out)
{
    if (appendIfAscii(text, out))
        return true;
    QStringEncoder encoder = makeEncoder();
    if (!encoder.isValid())
        return false;
    const QByteArray bytes = encoder.encode(text);
    // The Windows system converter reports no loss, so a lossy text is found by its round trip.
    if (encoder.hasError() || decodeCodePage(bytes) != text)
        return false;
    out.append(bytes);
    return true;
}

bool CodePage::canHold(QStringView text)
{
    QByteArray scratch;
    return appendEncoded(text, scratch);
}

QByteArray CodePage::itemBytes(const QByteArray& fileBytes, bool& utf8)
{
    const QByteArrayView view(fileBytes);
    utf8 = true;
    if (view.startsWith("\xEF\xBB\xBF"))
        return fileBytes.sliced(3);
    if (view.startsWith("\xFF\xFE"))
        return utf8FromUtf16(view.sliced(2), QStringConverter::Utf16LE);
    if (view.startsWith("\xFE\xFF"))
        return utf8FromUtf16(view.sliced(2), QStringConverter::Utf16BE);
    utf8 = false;
    return fileBytes;
}

QString CodePage::decode(QByteArrayView bytes)
{
    return isAscii(bytes) ? QString::fromLatin1(bytes) : decodeCodePage(bytes);
}

} // namespace tavrin
