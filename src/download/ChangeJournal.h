#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace tavrin {

// A journal of a change to several files (an add, a removal), written into the game folder
// before the first of them is changed and deleted when the last is done, so that the next start
// can finish the change or take it back. Lines of key=value after a fixed first line, and a last
// line that tells a whole journal from one cut short while it was written.
class ChangeJournal
{
public:
    void add(const QByteArray& key, const QString& value);
    QString value(const QByteArray& key) const;
    QStringList values(const QByteArray& key) const;
    // False for a journal whose writing was cut short: nothing after it was started.
    bool complete() const { return m_complete; }

    QByteArray bytes(const QByteArray& firstLine) const;
    static std::optional<ChangeJournal> fromBytes(const QByteArray& bytes,
                                                  const QByteArray& firstLine);

private:
    QList<QPair<QByteArray, QString>> m_lines;
    bool m_complete = true;
};

// The first lines of the journals of an add (ownNames::addJournal()) and of a removal
// (ownNames::removalJournal()).
QByteArray addJournalFirstLine();
QByteArray removalJournalFirstLine();

// Writes the journal whole to a new file; false, with the reason, when it could not be.
bool writeJournal(const QString& fileSystemPath, const QByteArray& firstLine,
                  const ChangeJournal& journal, QString& reason);

// The journal at the path; nothing when there is none, or no journal of that first line.
std::optional<ChangeJournal> readJournal(const QString& fileSystemPath,
                                         const QByteArray& firstLine);

// The ContentHash of the list file's bytes as a journal keeps it, "none" where it is missing: a
// journal that notes it before the list file is saved tells, at the next start, whether the save
// was made.
QString listFileStateText(const QString& listFilePath);

} // namespace tavrin
