#pragma once

#include <QString>

namespace tavrin {

class ErrorState;

// Sets the error state for a file that could not be opened: not found, path not found,
// or an access error, with the platform's description.
void setOpenError(ErrorState& error, const QString& fileSystemPath, const QString& description);

} // namespace tavrin
