/*
 * Keeps a journal's entries in order, writes them out and reads them back. writeJournal stores
 * what bytes makes of the entries, and readJournal passes the file to fromBytes, which notes
 * whether the end line was reached. A journal cut short is still returned with the entries it has,
 * so a reader must ask complete() before acting on them.
 */
#include "ChangeJournal.h"

#include "NoteDigest.h"
#include "WriteWhole.h"
#include "platform/files/FileFingerprint.h"
#include "platform/files/UnfollowedFile.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

namespace tavrin {

namespace {

// Holds no equals sign, so an entry's key=value line cannot be taken for it.
const QByteArray endLine = "end";

} // namespace

QByteArray addJournalFirstLine()
{
    return "Tavrin is adding a campaign. The next start finishes the add or takes it back.";
}

QByteArray removalJournalFirstLine()
{
    return "Tavrin is removing a campaign. The next start finishes the removal or takes it back.";
}

void ChangeJournal::add(const QByteArray& key, const QString& value)
{
    // Nothing is escaped: a key must not be empty or hold '=', and neither key nor value may hold
    // a line break, or fromBytes would read back something else.
    m_lines.append({key, value});
}

QString ChangeJournal::value(const QByteArray& key) const
{
    // The first entry of a repeated key wins; values() gives them all, in the order added. A
    // missing key and an empty value look the same here.
    for (const auto& line : m_lines) {
        if (line.first == key)
            return line.second;
    }
    return {};
}

QStringList ChangeJournal::values(const QByteArray& key) const
{
    QStringList found;
    for (const auto& line : m_lines) {
        if (line.first == key)
            found.append(line.second);
    }
    return found;
}

QByteArray ChangeJournal::bytes(const QByteArray& firstLine) const
{
    QByteArray bytes = firstLine + "\r\n";
    for (const auto& line : m_lines)
        bytes += line.first + '=' + line.second.toUtf8() + "\r\n";
    return bytes + endLine + "\r\n";
}

std::optional<ChangeJournal> ChangeJournal::fromBytes(const QByteArray& bytes,
                                                      const QByteArray& firstLine)
{
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    if (lines.isEmpty() || lines.constFirst() != firstLine)
        return std::nullopt;
    ChangeJournal journal;
    // A new journal counts as complete, so this is reset until the end line is met.
    journal.m_complete = false;
    for (const QByteArray& line : lines.mid(1)) {
        if (line == endLine) {
            journal.m_complete = true;
            break;
        }
        const qsizetype equals = line.indexOf('=');
        // Divides at the first equals sign, so values may hold more of them. A last line cut off
        // within its value is still added, shortened.
        if (equals > 0)
            journal.add(line.left(equals), QString::fromUtf8(line.mid(equals + 1)));
    }
    return journal;
}

bool writeJournal(const QString& fileSystemPath, const QByteArray& firstLine,
                  const ChangeJournal& journal, QString& reason)
{
    QFile file(fileSystemPath);
    const QByteArray bytes = journal.bytes(firstLine);
    // NewOnly fails where a file already exists, so a journal left by an earlier change is not
    // overwritten.
    if (!file.open(QIODevice::NewOnly | QIODevice::Unbuffered) ||
        !writeWhole(file, bytes.constData(), bytes.size())) {
        // Taken before close, which can reset the file's error.
        reason = file.errorString();
        file.close();
        // After an open error the path is left alone, since a file there is not this call's; after
        // a failed write the partial journal is removed.
        if (file.error() != QFileDevice::OpenError)
            QFile::remove(fileSystemPath);
        return false;
    }
    return true;
}

std::optional<ChangeJournal> readJournal(const QString& fileSystemPath, const QByteArray& firstLine)
{
    // Checked before opening, since open would follow the link.
    if (isLinkEntry(fileSystemPath))
        return std::nullopt;
    QFile file(fileSystemPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ChangeJournal::fromBytes(file.read(4 * 1024 * 1024), firstLine);
}

QString listFileStateText(const QString& listFilePath)
{
    if (!QFileInfo::exists(listFilePath))
        return QStringLiteral("none");
    return QString::fromLatin1(
        digestText(contentHashOfFile(listFilePath, std::numeric_limits<qint64>::max())));
}

} // namespace tavrin
