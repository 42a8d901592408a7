#pragma once

#include "GameProgram.h"

#include <QString>

namespace tavrin {

class CurrentDirectory;
struct Holding;

// Makes the game folder the current directory, once, before anything reads it: the first of
// the current directory, the program's own folder and the folder above it that holds the game's
// program (one of gameProgramNames()). Otherwise the current directory stays as it is.
void settleGameFolder(CurrentDirectory& currentDirectory);

// The start-up load: composes the instructions text, fixes the game folder, reads the list file
// and restores the game's stock files from its SSI subfolder.
void LoadAtStartup(Holding& holding);

} // namespace tavrin
