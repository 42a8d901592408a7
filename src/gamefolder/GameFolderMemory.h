#pragma once

#include "GameFolderSearch.h"

#include <QList>
#include <QString>

namespace tavrin {

// The game folder the player picked when Tavrin was started with none around it (from a menu),
// kept in Tavrin's own settings file (never in Tavrin.txt).
class GameFolderMemory
{
public:
    // The settings file: the user's own (~/.config/Tavrin/Tavrin.ini and its like), or the one
    // given, for tests.
    explicit GameFolderMemory(const QString& settingsFile = {});

    // The folder picked before, while it still holds a game program; empty otherwise.
    QString remembered() const;
    void remember(const QString& folder);

private:
    QString m_settingsFile;
};

// What to do when the program is in no game folder: the folder picked before, or else the
// folders found in the Wine prefixes of the launchers (findGameFolders).
struct GameFolderOffer
{
    QString remembered;
    QList<FoundGameFolder> found;
};

GameFolderOffer offerGameFolders(const GameFolderMemory& memory, const GameSearchPlaces& places);

} // namespace tavrin
