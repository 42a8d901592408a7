/*
 * Converts a content hash to and from the fixed-width text of notes and journals, so that a file's
 * bytes can later be compared with those recorded.
 */
#include "NoteDigest.h"

#include <QtEndian>

#include <cctype>

namespace tavrin {

namespace {

constexpr qsizetype digestDigits = 16;

std::optional<quint64> digestFrom(const QByteArray& text)
{
    // fromHex skips characters that are not hex digits, so they are refused first; the dashes
    // written for no digest end here and read back as none.
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    return qFromLittleEndian<quint64>(QByteArray::fromHex(text).constData());
}

} // namespace

QByteArray digestText(const std::optional<quint64>& digest)
{
    if (!digest)
        return QByteArray(digestDigits, '-');
    QByteArray bytes(sizeof(quint64), Qt::Uninitialized);
    // The byte order is fixed, whatever the machine's: the value 1 becomes "0100000000000000".
    qToLittleEndian(*digest, bytes.data());
    return bytes.toHex();
}

std::optional<CampaignManifest::NotedFile> notedFileFrom(const QByteArray& value)
{
    const qsizetype space = value.indexOf(' ');
    // Exactly sixteen characters before the space also guarantee digestFrom the eight bytes it
    // reads.
    if (space != digestDigits)
        return std::nullopt;
    return CampaignManifest::NotedFile{QString::fromUtf8(value.mid(space + 1)),
                                       digestFrom(value.left(space))};
}

} // namespace tavrin
