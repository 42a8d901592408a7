#pragma once

#include <QSet>
#include <QString>

namespace tavrin {

// What the move of earlier campaigns' scenario files into their folders leaves in the game's
// SCENARIO and MAP whatever a note says, since a note is a text file anyone can edit: the game's
// own files and the player's, and the files a record of the list file names. Paths are as the
// file system names them, compared without regard to case.
class FilesNotToMove
{
public:
    // notedScenarioNames: the names (in lower case) of the files in the game's SCENARIO that some
    // note of an earlier campaign names, as placed or as used.
    FilesNotToMove(const QString& gameFolder, const QString& listFile,
                   const QSet<QString>& notedScenarioNames);

    // The game's own or the player's: one of the stock set's names; bytes that SSI holds (the
    // stock set and the files kept in SSI\Replaced); a file that a campaign or scenario file in
    // the game's SCENARIO names when no note names that file (the game's own campaigns); or one of
    // the set that a start placed, or kept aside for it, and has not taken out yet.
    bool isTheGamesOwn(const QString& fileSystemPath, quint64 digest) const;

    // A file that an item of the list file names, as a campaign registered by hand may.
    bool isListed(const QString& fileSystemPath) const;

private:
    QSet<quint64> m_stockDigests;
    QSet<QString> m_gamesOwn;
    QSet<QString> m_listed;
};

} // namespace tavrin
