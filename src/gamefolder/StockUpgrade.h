#pragma once

#include "platform/files/FileFingerprint.h"

#include <QHash>
#include <QString>

namespace tavrin {

class ErrorState;
struct Holding;

// The answers the player gave at start about a stock file of the game folder that came from
// neither SSI, nor a campaign, nor an install: an upgrade put in by hand (a newer Panzer2.dat a
// campaign's readme asks for) or a patch. Each is kept in a note beside the list file, under
// the file's name (without regard to case) and the size and ContentHash of its bytes, so that
// the same bytes are not asked about again.
class StockUpgradeAnswers
{
public:
    enum class Answer {
        NotGiven,
        KeepAsStock,  // the file becomes the stock file: SSI's goes to SSI\Replaced
        PutStockBack, // the file goes to SSI\Replaced and SSI's is put back
    };

    explicit StockUpgradeAnswers(const QString& gameFolder);

    // The note is read when first asked.
    Answer answerFor(const QString& fileName, const FileFingerprint& bytes);

    // Notes the answer and writes the note at once, so that a start stopped while the files
    // move finishes with the same answer; sets the error state when it could not be written.
    void remember(ErrorState& error, const QString& fileName, const FileFingerprint& bytes,
                  Answer answer);

private:
    void readWhenFirstAsked();

    QString m_path;                      // a file-system path
    QHash<QByteArray, Answer> m_answers; // by the key of a name and its bytes
    bool m_read = false;
};

// Whether the game folder's stock file (a stored path text) is to be kept as the new stock
// file: the answer remembered for its bytes, else the player's, asked once, naming the file,
// and remembered before anything moves. A file whose bytes cannot be read is not asked about,
// and is not made the stock file.
bool keepsAsNewStock(Holding& holding, StockUpgradeAnswers& answers, const QString& gameFileText);

} // namespace tavrin
