#pragma once

#include "platform/PathText.h"

#include <QString>

namespace tavrin {

class CurrentDirectory;
struct Holding;

// The game's executable, which marks a folder as the game folder.
inline constexpr char gameExecutableName[] = "PG2UK102G.exe";

// The game's executable in a folder, as a stored path.
inline QString gameProgramText(const QString& folderText)
{
    return joinPath(folderText, QLatin1String(gameExecutableName));
}

// Makes the game folder the current directory, once, before anything reads it: the current
// directory when it holds the game, else the program's own folder when that holds it.
// Otherwise the current directory stays as it is.
void settleGameFolder(CurrentDirectory& currentDirectory);

// The start-up load: composes the instructions text, fixes the game folder, reads the list file
// and restores the game's stock files from its SSI subfolder.
void LoadAtStartup(Holding& holding);

} // namespace tavrin
