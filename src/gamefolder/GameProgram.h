#pragma once

#include "platform/text/PathText.h"

#include <QString>
#include <QStringList>

namespace tavrin {

// The game's 1.02 program, which marks a folder as the game folder and is started first.
inline constexpr char gameExecutableName[] = "PG2UK102G.exe";

// The game's 1.02 program in a folder, as a stored path.
inline QString gameProgramText(const QString& folderText)
{
    return joinPath(folderText, QLatin1String(gameExecutableName));
}

// The names the game's program goes by, in the order they are started: the 1.02 program, the
// 2.20 program that most campaigns now need and that the store edition ships, and the first
// release's program.
QStringList gameProgramNames();

// The game's program in a folder, as a stored path: the first of gameProgramNames() that the
// folder holds as a file, matched without regard to case and given as the folder spells it.
// Empty when the folder holds none of them.
QString findGameProgram(const QString& folderText);

// All of gameProgramNames() that the folder holds as files, in that order, each file name as
// the folder spells it.
QStringList gameProgramsIn(const QString& folderText);

} // namespace tavrin
