#pragma once

#include <QStringList>

namespace tavrin {

// The names of the program's own files that a copy into the game folder must never replace:
// its executable, and, where the program lives in the game folder itself, the libraries beside
// it (its Qt files on Windows).
QStringList ownProgramFileNames(const QString& gameFolderText);

} // namespace tavrin
