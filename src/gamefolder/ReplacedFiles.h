#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace tavrin {

struct Holding;

// Guards the game folder's own changes: before the stock restore or an install overwrites a
// file that matches neither SSI's copy nor the file of any registered campaign (a player's
// patch, an editor's work, a hand install), a copy of it goes to SSI\Replaced, once, under its
// name and date. What was kept, or could not be kept and so was not replaced, is told in one
// message.
class ReplacedFiles
{
public:
    explicit ReplacedFiles(Holding& holding);

    // Before the game folder's file is replaced by the source file (both stored path texts).
    // False when the file must stay: it has nothing else that holds it and could not be kept.
    bool keepBeforeReplacing(const QString& gameFileText, const QString& sourceText);

    // The one message for what was kept and what was left, if anything; then starts afresh.
    void tell();

private:
    // Whether the game file's content came from the source, SSI or a registered campaign.
    bool isKnown(const QString& gameFileText, const QByteArray& content, const QString& sourceText);
    const QStringList& campaignFilesNamed(const QString& fileName);

    Holding& m_holding;
    QHash<QString, QStringList> m_campaignFiles; // by file name in lower case, made when needed
    bool m_indexed = false;
    QStringList m_told;
};

} // namespace tavrin
