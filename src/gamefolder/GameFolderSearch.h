#pragma once

#include "platform/files/DocumentPortal.h"
#include "platform/system/ProcessStarter.h"

#include <QList>
#include <QString>

namespace tavrin {

// A folder that holds the game's program, where it was found, and how the launcher that keeps
// it runs Windows programs (the system's wine where none does).
struct FoundGameFolder
{
    QString folder; // a file system path
    QString where;
    WineRunner runner;
};

struct GameSearchPlaces
{
    QString currentFolder;
    QString programFolder;
    QString homeFolder;         // empty: no launcher is looked at
    QString winePrefixVariable; // $WINEPREFIX
    // Any of these folders, or a launcher's prefix, may be named through the document portal.
    HostPathReader readHostPath = documentPortalHostPath;
};

// The game folders, each once: the current folder, the program's own folder and the one above
// it, then those in the Wine prefixes of the launchers (LauncherPrefixes.h): the game folders
// their settings name, then any folder of drive C, a few levels down, that holds a game program.
// Each is the real folder, never its path through the document portal.
QList<FoundGameFolder> findGameFolders(const GameSearchPlaces& places);

// The folders, one per line with where each was found, for --find-games.
QString gameFoldersListing(const QList<FoundGameFolder>& found);

struct GameFolderSearch;

// What to say when neither the folders of the start (settled) nor the launchers' Wine prefixes
// hold a game folder; where no prefix is looked in (on Windows), that the Tavrin folder belongs
// in the game folder.
QString noGameFolderFound(const GameFolderSearch& settled, const GameSearchPlaces& places);

// The places of this process: its current and own folders, the home folder, $WINEPREFIX.
GameSearchPlaces searchPlacesOfThisProgram();

// How the launcher that keeps the game folder runs it; the system's wine where none does.
WineRunner launcherRunnerFor(const QString& gameFolder, const QString& homeFolder,
                             const HostPathReader& readHostPath = documentPortalHostPath);

} // namespace tavrin
