/*
 * Turns a campaign's manifest into the text of a note and back. manifestBytes writes a fixed first
 * line, then a key=value line for the title and for each file; readManifest takes that first line
 * as the sign that a file is such a note. Both directions rely on a digest column of sixteen
 * characters, so a change to the line format has to be made in both.
 */
#include "CampaignManifest.h"

#include <QFile>
#include <QtEndian>

#include <cctype>

namespace tavrin {

namespace {

const char firstLine[] =
    "Tavrin added this campaign from a download and placed these files for it.";

// Sixteen hex digits: the hash's eight bytes, lowest first.
constexpr qsizetype digestDigits = 16;

QByteArray digestText(const std::optional<quint64>& digest)
{
    // Dashes keep the column sixteen wide, and digestFrom reads them back as no digest.
    if (!digest)
        return QByteArray(digestDigits, '-');
    QByteArray bytes(sizeof(quint64), Qt::Uninitialized);
    qToLittleEndian(*digest, bytes.data());
    return bytes.toHex();
}

// Needs sixteen characters, which readManifest checks first, because the load at the end takes
// eight bytes. "0100000000000000" gives 1.
std::optional<quint64> digestFrom(const QByteArray& text)
{
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    return qFromLittleEndian<quint64>(QByteArray::fromHex(text).constData());
}

} // namespace

QString manifestFileName()
{
    return QStringLiteral("Tavrin-added.txt");
}

QByteArray manifestBytes(const CampaignManifest& manifest)
{
    QByteArray bytes = QByteArray(firstLine) + "\r\n";
    bytes += "title=" + manifest.title.toUtf8() + "\r\n";
    for (const CampaignManifest::PlacedFile& file : manifest.placed)
        bytes += "placed=" + digestText(file.digest) + ' ' + file.path.toUtf8() + "\r\n";
    for (const CampaignManifest::PlacedFile& file : manifest.used)
        bytes += "uses=" + digestText(file.digest) + ' ' + file.path.toUtf8() + "\r\n";
    return bytes;
}

bool readManifest(const QString& fileSystemPath, CampaignManifest& manifest)
{
    QFile file(fileSystemPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.read(1024 * 1024).split('\n');
    if (lines.isEmpty() || lines.constFirst().trimmed() != firstLine)
        return false;
    // Cleared only once the first line matches, so a file that is no note leaves the caller's
    // manifest as it was.
    manifest = {};
    for (const QByteArray& rawLine : lines) {
        const QByteArray line = rawLine.endsWith('\r') ? rawLine.chopped(1) : rawLine;
        if (line.startsWith("title=")) {
            manifest.title = QString::fromUtf8(line.mid(6));
        } else if (line.startsWith("placed=") || line.startsWith("uses=")) {
            const QByteArray value = line.mid(line.indexOf('=') + 1);
            const qsizetype space = value.indexOf(' ');
            // Only the first space splits, so a path may hold spaces itself: in "0100000000000000
            // SCENARIO\My War.scn" it is at index 16 and the path starts at 17.
            if (space != digestDigits)
                return false;
            const CampaignManifest::PlacedFile file{QString::fromUtf8(value.mid(space + 1)),
                                                    digestFrom(value.left(space))};
            (line.startsWith("placed=") ? manifest.placed : manifest.used).append(file);
        }
    }
    return true;
}

} // namespace tavrin
