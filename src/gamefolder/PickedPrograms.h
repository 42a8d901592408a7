#pragma once

#include <QString>

namespace tavrin {

// The game's program the player picked for a campaign with "Start with…", kept by title in a
// file of its own beside the list file (the list file's records keep their shape). Empty when
// none was picked, or the file cannot be read.
QString pickedProgramFor(const QString& gameFolderText, const QString& title);

// Remembers the pick; false when the file could not be written.
bool rememberPickedProgram(const QString& gameFolderText, const QString& title,
                           const QString& program);

} // namespace tavrin
