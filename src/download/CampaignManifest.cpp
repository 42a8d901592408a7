/*
 * Writes a campaign's note as key=value lines and reads it back. Both directions rely on the same
 * first line, the same keys and the digest text of NoteDigest, so a change to the form on one side
 * needs its match on the other.
 */
#include "CampaignManifest.h"

#include "NoteDigest.h"

#include <QFile>
#include <QFileInfo>

namespace tavrin {

namespace {

const char firstLine[] =
    "Tavrin added this campaign from a download and placed these files for it.";

} // namespace

QByteArray manifestBytes(const CampaignManifest& manifest)
{
    QByteArray bytes = QByteArray(firstLine) + "\r\n";
    bytes += "title=" + manifest.title.toUtf8() + "\r\n";
    if (!manifest.folder.isEmpty())
        bytes += "folder=" + manifest.folder.toUtf8() + "\r\n";
    for (const CampaignManifest::NotedFile& file : manifest.files)
        bytes += "file=" + digestText(file.digest) + ' ' + file.path.toUtf8() + "\r\n";
    for (const CampaignManifest::NotedFile& file : manifest.placed)
        bytes += "placed=" + digestText(file.digest) + ' ' + file.path.toUtf8() + "\r\n";
    for (const CampaignManifest::NotedFile& file : manifest.used)
        bytes += "uses=" + digestText(file.digest) + ' ' + file.path.toUtf8() + "\r\n";
    return bytes;
}

bool readManifest(const QString& fileSystemPath, CampaignManifest& manifest)
{
    if (QFileInfo(fileSystemPath).isSymLink())
        return false;
    QFile file(fileSystemPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.read(4 * 1024 * 1024).split('\n');
    // Splitting at '\n' leaves the '\r' on the line; trimmed takes it off before the comparison.
    if (lines.isEmpty() || lines.constFirst().trimmed() != firstLine)
        return false;
    // Cleared only once the first line has matched. A bad entry further down still returns false
    // with the manifest partly filled, so callers may use it only after true.
    manifest = {};
    for (const QByteArray& rawLine : lines) {
        const QByteArray line = rawLine.endsWith('\r') ? rawLine.chopped(1) : rawLine;
        // The first equals sign divides the line, so a title "A=B" comes back whole. Lines whose
        // key is none of those below are passed over.
        const qsizetype equals = line.indexOf('=');
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        if (key == "title") {
            manifest.title = QString::fromUtf8(value);
        } else if (key == "folder") {
            manifest.folder = QString::fromUtf8(value);
        } else if (key == "file" || key == "placed" || key == "uses") {
            const std::optional<CampaignManifest::NotedFile> noted = notedFileFrom(value);
            // One entry that cannot be read refuses the whole note, rather than giving a list with
            // a file silently left out.
            if (!noted)
                return false;
            (key == "file"     ? manifest.files
             : key == "placed" ? manifest.placed
                               : manifest.used)
                .append(*noted);
        }
    }
    return true;
}

} // namespace tavrin
