#pragma once

#include "platform/ProcessStarter.h"

#include <QString>

namespace tavrin {

// How Start runs the game in a game folder. Where the folder holds the store's launch settings
// (goggame-*.info), the program, its arguments and its working folder of the task those mark
// as primary, when that task runs one of the game's programs in the folder; otherwise the
// game's program as findGameProgram finds it, with no arguments, in the game folder. An empty
// programText when the folder holds no program to start. The window is hidden. Outside Windows,
// a game folder in a Wine prefix that a launcher keeps is run with that launcher's wine. Outside
// Windows, a game folder in a Wine prefix that a launcher keeps is run with that launcher's wine.
ProgramStart gameStart(const QString& gameFolderText);

// The launcher's wine (or Proton) that the runner names, where it is not there to run; empty
// when it is, or when the runner is the system's wine.
QString missingLauncherWine(const WineRunner& runner);

} // namespace tavrin
