#pragma once

#include <QString>

namespace tavrin {

// The name under which a file slot's file lands in the game folder: the slot's text from its
// last backslash to the end, backslash included. A text without a backslash gives itself.
QString targetName(const QString& slotText);

// Whether a target name may be written in the game folder: a backslash and a plain file name
// that stays inside the folder and is not the program's own list file.
bool isAllowedTarget(const QString& targetName);

} // namespace tavrin
