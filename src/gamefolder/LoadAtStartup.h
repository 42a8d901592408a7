#pragma once

#include "GameProgram.h"

#include <QString>

namespace tavrin {

class CurrentDirectory;
struct Holding;

// The folders the start looked in for the game's program, in the order it looked, and whether
// one of them held it. above is empty when the program's own folder is a root.
struct GameFolderSearch
{
    bool found = false;
    QString current;
    QString programFolder;
    QString above;
};

// Makes the game folder the current directory, once, before anything reads it: the first of
// the current directory, the program's own folder and the folder above it that holds the game's
// program (one of gameProgramNames()). Otherwise the current directory stays as it is, and the
// search is not found: the program is not in a game folder.
GameFolderSearch settleGameFolder(CurrentDirectory& currentDirectory);

// The start-up load: composes the instructions text, fixes the game folder, reads the list file
// and restores the game's stock files from its SSI subfolder (or, at the player's word, makes a
// stock file put into the game folder by hand the new stock file).
void LoadAtStartup(Holding& holding);

} // namespace tavrin
