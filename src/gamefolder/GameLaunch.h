#pragma once

#include "platform/system/ProcessStarter.h"

#include <QString>

namespace tavrin {

// How Start runs the game in a game folder. Where the folder holds the store's launch settings
// (goggame-*.info), the program, its arguments and its working folder of the task those mark
// as primary, when that task runs one of the game's programs in the folder; otherwise the
// game's program as findGameProgram finds it, with no arguments, in the game folder. An empty
// programText when the folder holds no program to start. The window is hidden. Outside Windows,
// a game folder in a Wine prefix that a launcher keeps is run with that launcher's wine.
ProgramStart gameStart(const QString& gameFolderText);

// Which of the game's programs a campaign wants: the one the player picked for it (a name of
// gameProgramNames(); empty for none), and those that can hold its units (empty when that is
// not known).
struct ProgramWish
{
    QString picked;
    QStringList canHold;
};

// The same, for a campaign: the program the player picked for it, where the folder holds it;
// else the store's task where its program can hold the campaign's units; else the first of the
// game's programs in the folder that can; else as without a wish.
ProgramStart gameStart(const QString& gameFolderText, const ProgramWish& wish);

// The launcher's wine (or Proton) that the runner names, where it is not there to run; empty
// when it is, or when the runner is the system's wine.
QString missingLauncherWine(const WineRunner& runner);

} // namespace tavrin
