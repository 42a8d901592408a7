#pragma once

#include "InstalledFiles.h"
#include "StockUpgrade.h"

#include "platform/files/FileFingerprint.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tavrin {

struct Holding;

// Guards the game folder's own changes: before the stock restore or an install overwrites a
// file that matches neither SSI's copy, nor the file of any registered campaign, nor what an
// install noted it put there (a player's patch, an editor's work, a hand install), a copy of it
// goes to SSI\Replaced, once, under its name and date. What was kept, or could not be kept and
// so was not replaced, is told in one message. Files are compared in blocks, never read whole.
// The start may instead make such a stock file the new stock file, when the player says so.
class ReplacedFiles
{
public:
    explicit ReplacedFiles(Holding& holding);

    enum class Step {
        Replace,        // copy the source over the game file
        AlreadyInPlace, // the game file holds the source's bytes: a copy would change nothing
        Leave,          // the game file must stay: nothing else holds it and it could not be kept
    };
    struct Verdict
    {
        Step step = Step::Replace;
        FileFingerprint inPlace; // with AlreadyInPlace: the bytes the game file holds
    };

    // Before the game folder's file is replaced by the source file (both stored path texts).
    Verdict keepBeforeReplacing(const QString& gameFileText, const QString& sourceText);

    // Before the start puts SSI's stock file (sourceText) back over the game folder's: as
    // keepBeforeReplacing, except that a file of the player's is offered as the new stock file,
    // asked once for its bytes. Kept as stock, SSI's file is first copied to SSI\Replaced and
    // then the game folder's over it: a stop between the two leaves both, and the next start
    // finishes with the answer remembered. The game folder's file then stays: AlreadyInPlace.
    Verdict keepBeforeRestoring(const QString& gameFileText, const QString& sourceText);

    // The note of what the installs put into the game folder.
    InstalledFiles& installed() { return m_installed; }

    // The one message for what was kept and what was left, if anything; then starts afresh.
    void tell();

private:
    // The verdict for a game file that is not the player's; nothing for one that is.
    std::optional<Verdict> verdictUnlessPlayers(const QString& gameFileText,
                                                const QString& sourceText);
    // Copies the player's file to SSI\Replaced and tells so; Leave when it could not be kept.
    Verdict keepPlayersFile(const QString& gameFileText);
    Verdict makeNewStock(const QString& gameFileText, const QString& sourceText);

    // Where a copy of the file is kept in SSI\Replaced (one with the same bytes, made at an
    // earlier start, counts); or the copy or folder that could not be made, and why.
    struct KeptCopy
    {
        bool kept = false;
        QString path;
        QString reason;
    };
    KeptCopy keepCopy(const QString& fileText);

    // Whether the game file's content came from SSI, an install or a registered campaign.
    bool isKnown(const QString& gameFileText);
    bool isACampaignFile(const QString& gameFileText);

    Holding& m_holding;
    InstalledFiles m_installed;
    StockUpgradeAnswers m_answers;
    QStringList m_told;
};

} // namespace tavrin
