#pragma once

#include "GameFolderFixture.h"
#include "HoldingFixture.h"
#include "WorkingFolder.h"

#include <QStringList>

#include <optional>

namespace tavrin::test {

// What a game folder holds, and how far the program has come in it, when a test starts.
struct GameFolderSetUp
{
    // The start-up load has run there: the game folder, the work folder and the line break as
    // it leaves them. Otherwise the program has only been started there, its current folder.
    bool settled = true;
    bool stockSet = false;          // SSI with the six stock files
    bool stockFilesInPlace = false; // each of them also in the game folder, as a start leaves it
    bool standInGame = false;       // the stand-in game as PG2UK102G.exe
    bool inGameFolder = false;      // the process's current folder too: a started game inherits it
};

// A running program's shared state over a real game folder, with in-memory controls. A stand-in
// game that a test started is let finish before its folder goes.
struct GameFolderRun : HoldingFixture
{
    explicit GameFolderRun(const GameFolderSetUp& setUp = {});
    ~GameFolderRun();
    GameFolderRun(const GameFolderRun&) = delete;
    GameFolderRun& operator=(const GameFolderRun&) = delete;

    // Every name in the game folder, folders included, in name order.
    QStringList gameFolderEntries() const;

    GameFolderFixture folder;
    std::optional<WorkingFolder> inGameFolder;
};

} // namespace tavrin::test
