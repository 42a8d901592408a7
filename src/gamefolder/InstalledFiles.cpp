#include "InstalledFiles.h"

#include "platform/files/NoteLines.h"
#include "platform/files/WholeFileWriter.h"
#include "platform/text/OwnFileNames.h"
#include "platform/text/PathText.h"

#include <QFile>

#include <algorithm>

namespace tavrin {

namespace {

// A note larger than this was not written by Tavrin, which notes one line per name.
constexpr qint64 largestNote = 1 << 20;

// One line per name: the hash in 16 hexadecimal digits, the size, the name, apart by a space.
QByteArray lineOf(const QString& fileName, const FileFingerprint& bytes)
{
    return QByteArray::number(bytes.contentHash, 16).rightJustified(16, '0') + ' ' +
           QByteArray::number(bytes.size) + ' ' + fileName.toUtf8() + "\r\n";
}

} // namespace

InstalledFiles::InstalledFiles(const QString& gameFolder)
    : m_path(toFileSystemPath(joinPath(gameFolder, ownNames::installedNote())))
{}

void InstalledFiles::readWhenFirstAsked()
{
    if (m_read)
        return;
    m_read = true;
    // A line that does not read as one the note writes is passed over: what it meant is unknown.
    for (const QByteArray& line : noteLines(m_path, largestNote)) {
        const qsizetype afterHash = line.indexOf(' ');
        const qsizetype afterSize = line.indexOf(' ', afterHash + 1);
        if (afterHash != 16 || afterSize < 0)
            continue;
        bool hashRead = false;
        bool sizeRead = false;
        const quint64 hash = line.left(afterHash).toULongLong(&hashRead, 16);
        const qint64 size =
            line.mid(afterHash + 1, afterSize - afterHash - 1).toLongLong(&sizeRead);
        const QString name = QString::fromUtf8(line.mid(afterSize + 1));
        if (hashRead && sizeRead && size >= 0 && !name.isEmpty())
            m_noted.insert(name.toLower(), {true, size, hash});
    }
}

FileFingerprint InstalledFiles::noted(const QString& fileName)
{
    readWhenFirstAsked();
    return m_noted.value(fileName.toLower());
}

void InstalledFiles::note(const QString& fileName, const FileFingerprint& bytes)
{
    readWhenFirstAsked();
    FileFingerprint& noted = m_noted[fileName.toLower()];
    if (noted.exists && noted.size == bytes.size && noted.contentHash == bytes.contentHash)
        return;
    noted = bytes;
    m_changed = true;
}

void InstalledFiles::save(ErrorState& error)
{
    if (!m_changed)
        return;
    QStringList names = m_noted.keys();
    std::sort(names.begin(), names.end());
    QByteArray text;
    for (const QString& name : names)
        text += lineOf(name, m_noted.value(name));
    WholeFileWriter writer(error);
    if (writer.open(m_path, WholeFileOptions::refusingLinks()) && writer.write(text) &&
        writer.commit())
        m_changed = false;
}

} // namespace tavrin
