#pragma once

#include "InstalledFiles.h"

#include "platform/FileFingerprint.h"

#include <QString>
#include <QStringList>

namespace tavrin {

struct Holding;

// Guards the game folder's own changes: before the stock restore or an install overwrites a
// file that matches neither SSI's copy, nor the file of any registered campaign, nor what an
// install noted it put there (a player's patch, an editor's work, a hand install), a copy of it
// goes to SSI\Replaced, once, under its name and date. What was kept, or could not be kept and
// so was not replaced, is told in one message. Files are compared in blocks, never read whole.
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

    // The note of what the installs put into the game folder.
    InstalledFiles& installed() { return m_installed; }

    // The one message for what was kept and what was left, if anything; then starts afresh.
    void tell();

private:
    // Whether the game file's content came from SSI, an install or a registered campaign.
    bool isKnown(const QString& gameFileText);
    bool isACampaignFile(const QString& gameFileText);

    Holding& m_holding;
    InstalledFiles m_installed;
    QStringList m_told;
};

} // namespace tavrin
