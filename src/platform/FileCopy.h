#pragma once

#include <QString>

namespace tavrin {

class ErrorState;

// Copies source over destination (both stored path texts). The destination is replaced whole
// or not at all, and its data is on disk before the copy counts as done. Fails, setting the
// error state, when the source is missing or the destination cannot be written.
void copyFile(ErrorState& error, const QString& sourceText, const QString& destinationText);

} // namespace tavrin
