/*
 * Turns a PlacedSetNote into the bytes of a text note and back again. The writer puts out a fixed
 * first line, then one key=value line for the campaign and for each made folder, kept file and
 * placed file. The reader demands that same first line and hands every further non-empty line to
 * readLine, which goes through readEntry, readHash, readPath and readFolder to fill the note. One
 * line that fails any of them fails the whole reading, so a caller never acts on half a note.
 */
#include "PlacedSetNote.h"

#include "platform/text/OwnFileNames.h"

#include <QFileInfo>
#include <QtEndian>

namespace tavrin {

namespace {

// Also the mark by which the reader knows a note: it is compared byte for byte, so with other
// wording here the notes already on disk would no longer be read.
const char firstLine[] =
    "Tavrin placed these files into SCENARIO and MAP at Start; its next start takes them out.";

// Sixteen hex digits: the hash's eight bytes, lowest first, as in a campaign's own note.
constexpr qsizetype hashDigits = 16;

// The hash 0x0123456789abcdef becomes "efcdab8967452301". No hash becomes sixteen dashes, so the
// field has the same width either way and holds no space, which readEntry relies on to find its
// end.
QByteArray hashText(const std::optional<quint64>& hash)
{
    if (!hash)
        return QByteArray(hashDigits, '-');
    QByteArray bytes(sizeof(quint64), Qt::Uninitialized);
    qToLittleEndian(*hash, bytes.data());
    return bytes.toHex();
}

// False for a text that is neither sixteen hex digits nor sixteen dashes.
bool readHash(QByteArrayView text, std::optional<quint64>& hash)
{
    if (text.size() != hashDigits)
        return false;
    if (text == QByteArray(hashDigits, '-')) {
        hash.reset();
        return true;
    }
    // QByteArray::fromHex skips characters that are no hex digits, so one let through here would
    // leave fewer than the eight bytes read below.
    for (const char c : text) {
        if (!QByteArrayView("0123456789abcdefABCDEF").contains(c))
            return false;
    }
    hash = qFromLittleEndian<quint64>(QByteArray::fromHex(text.toByteArray()).constData());
    return true;
}

bool readFolder(const QString& text, PlacedSetNote::Folder& folder)
{
    for (const PlacedSetNote::Folder candidate :
         {PlacedSetNote::Folder::Scenario, PlacedSetNote::Folder::Map}) {
        if (text.compare(folderName(candidate), Qt::CaseInsensitive) == 0) {
            folder = candidate;
            return true;
        }
    }
    return false;
}

// "SCENARIO\Name.scn": a plain file name directly in one of the two folders (no stream of a
// file either, as Windows reads "Name.scn:stream").
bool readPath(const QString& text, PlacedSetNote::Entry& entry)
{
    // Exactly two parts: "MAP\Old\Town.bmp" gives three and is refused, so no entry can reach into
    // a deeper folder.
    const QStringList parts = text.split(QLatin1Char('\\'));
    if (parts.size() != 2 || !readFolder(parts[0], entry.folder))
        return false;
    const QString& name = parts[1];
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char(':')) ||
        name.contains(QChar(0)))
        return false;
    entry.name = name;
    return true;
}

QByteArray pathText(const PlacedSetNote::Entry& entry)
{
    return (folderName(entry.folder) + QLatin1Char('\\') + entry.name).toUtf8();
}

// "<hash> SCENARIO\Name.scn" for a placed file, "<hash> <number> SCENARIO\Name.scn" for a kept
// one.
bool readEntry(QByteArrayView value, bool kept, PlacedSetNote::Entry& entry)
{
    const qsizetype hashEnd = value.indexOf(' ');
    if (hashEnd < 0 || !readHash(value.first(hashEnd), entry.contentHash))
        return false;
    QByteArrayView rest = value.sliced(hashEnd + 1);
    if (kept) {
        // Only the number is cut off at a space, as the file name may hold spaces itself: "2
        // MAP\Old Town.bmp" gives 2 and "MAP\Old Town.bmp".
        const qsizetype numberEnd = rest.indexOf(' ');
        bool isNumber = false;
        // Without a space isNumber stays false, so the line is refused before numberEnd, then -1,
        // is used for slicing.
        entry.keptNumber = numberEnd < 0 ? 0 : rest.first(numberEnd).toInt(&isNumber);
        if (!isNumber || entry.keptNumber < 1)
            return false;
        rest = rest.sliced(numberEnd + 1);
    } else if (!entry.contentHash) {
        return false; // a placed file is always told by its bytes
    }
    return readPath(QString::fromUtf8(rest), entry);
}

bool readLine(QByteArrayView line, PlacedSetNote& note)
{
    // The first equals sign ends the key; later ones belong to the value, as a file name may hold
    // them.
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return false;
    const QByteArrayView key = line.first(equals);
    const QByteArrayView value = line.sliced(equals + 1);
    if (key == "campaign") {
        note.campaign = QString::fromUtf8(value);
        return true;
    }
    if (key == "made") {
        PlacedSetNote::Folder folder{};
        if (!readFolder(QString::fromUtf8(value), folder))
            return false;
        note.madeFolders.append(folder);
        return true;
    }
    if (key == "kept" || key == "placed") {
        PlacedSetNote::Entry entry;
        const bool kept = key == "kept";
        if (!readEntry(value, kept, entry))
            return false;
        (kept ? note.kept : note.placed).append(entry);
        return true;
    }
    // An unknown key is refused, not skipped, so a new kind of line makes the note unreadable to a
    // build without it.
    return false;
}

} // namespace

QString folderName(PlacedSetNote::Folder folder)
{
    return folder == PlacedSetNote::Folder::Scenario ? ownNames::scenarioFolder()
                                                     : ownNames::mapFolder();
}

// The number goes before the last suffix only: "Two.Rivers.scn" with 3 gives "Two.Rivers (3).scn",
// and "Readme" with 2 gives "Readme (2)".
QString keptFileName(const QString& name, int keptNumber)
{
    if (keptNumber <= 1)
        return name;
    const QFileInfo file(name);
    QString numbered = file.completeBaseName() + QStringLiteral(" (%1)").arg(keptNumber);
    if (!file.suffix().isEmpty())
        numbered += QLatin1Char('.') + file.suffix();
    return numbered;
}

QByteArray placedSetNoteBytes(const PlacedSetNote& note)
{
    QByteArray bytes = QByteArray(firstLine) + "\r\n";
    bytes += "campaign=" + note.campaign.toUtf8() + "\r\n";
    for (const PlacedSetNote::Folder folder : note.madeFolders)
        bytes += "made=" + folderName(folder).toUtf8() + "\r\n";
    for (const PlacedSetNote::Entry& entry : note.kept)
        bytes += "kept=" + hashText(entry.contentHash) + ' ' +
                 QByteArray::number(entry.keptNumber) + ' ' + pathText(entry) + "\r\n";
    for (const PlacedSetNote::Entry& entry : note.placed)
        bytes += "placed=" + hashText(entry.contentHash) + ' ' + pathText(entry) + "\r\n";
    return bytes;
}

std::optional<PlacedSetNote> readPlacedSetNote(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    // A last line without a line feed counts too: end is then the size, and start passes it, which
    // ends the loop.
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArrayView line = bytes.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
        start = end + 1;
    }
    if (lines.isEmpty() || lines.constFirst() != QByteArrayView(firstLine))
        return std::nullopt;
    PlacedSetNote note;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!lines[i].isEmpty() && !readLine(lines[i], note))
            return std::nullopt;
    }
    return note;
}

} // namespace tavrin
