/*
 * Reads the two kinds of field the file readers are built on, a word and a name of fixed width.
 * Both ask holdsField() before touching a byte; a name is then cut, checked byte by byte, decoded
 * and checked again as characters.
 */
#include "FileFields.h"

#include "platform/text/CodePage.h"

namespace tavrin::gamefiles {

namespace {

bool isNameByte(unsigned char byte)
{
    if (byte < 0x20 || byte == 0x7F)
        return false;
    switch (byte) {
    case '\\':
    case '/':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
        return false;
    default:
        return true;
    }
}

bool holdsField(QByteArrayView bytes, qsizetype offset, qsizetype width)
{
    // The width is taken from the size, not added to the offset, so a huge offset cannot overflow.
    // With fewer bytes than the width the right side is negative and no offset passes.
    return offset >= 0 && offset <= bytes.size() - width;
}

} // namespace

std::optional<quint16> wordAt(QByteArrayView bytes, qsizetype offset)
{
    if (!holdsField(bytes, offset, 2))
        return std::nullopt;
    const auto low = static_cast<unsigned char>(bytes[offset]);
    const auto high = static_cast<unsigned char>(bytes[offset + 1]);
    // The low byte comes first: 0x2C 0x01 gives 0x012C, which is 300.
    return static_cast<quint16>(low | (high << 8));
}

std::optional<QString> nameAt(QByteArrayView bytes, qsizetype offset)
{
    if (!holdsField(bytes, offset, nameFieldWidth))
        return std::nullopt;
    QByteArrayView field = bytes.sliced(offset, nameFieldWidth);
    const qsizetype end = field.indexOf('\0');
    if (end >= 0)
        field = field.first(end);
    // Spaces are dropped only after the cut at the NUL, so those just before it go too; a field of
    // spaces alone becomes an empty name.
    while (!field.isEmpty() && field.back() == ' ')
        field.chop(1);
    for (const char byte : field) {
        if (!isNameByte(static_cast<unsigned char>(byte)))
            return std::nullopt;
    }
    // A byte the code page has no character for (or a control character of its own) names no file.
    QString name = CodePage::decode(field);
    for (const QChar c : name) {
        if (c == QChar::ReplacementCharacter || c.category() == QChar::Other_Control)
            return std::nullopt;
    }
    return name;
}

} // namespace tavrin::gamefiles
