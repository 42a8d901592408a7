#pragma once

#include <QString>

namespace tavrin {

class ErrorState;

// Sets the error state for a file that could not be opened: not found, path not found,
// or an access error, with the platform's description.
void setOpenError(ErrorState& error, const QString& fileSystemPath, const QString& description);

// An existing file (or folder) at the path that this user may not replace. QSaveFile would
// replace a read-only file by renaming over it, so a save checks this first.
bool isUnwritableExisting(const QString& fileSystemPath);

} // namespace tavrin
