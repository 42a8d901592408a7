#pragma once

#include "platform/files/WholeFileWriter.h"

#include <QString>

namespace tavrin {

class ErrorState;

// Copies source over destination (both stored path texts). Only a regular file is copied. The
// destination is replaced whole or not at all, and its data is on disk before the copy counts
// as done. Fails, setting the error state, when the source is missing or not a regular file,
// or the destination cannot be written (options say whether a link there is followed and
// whether only a new file may be made). Gives the size and ContentHash of the bytes in the
// destination, for a note of what was put where; nothing (not exists) when the copy failed.
FileFingerprint copyFile(ErrorState& error, const QString& sourceText,
                         const QString& destinationText, const WholeFileOptions& options = {});

} // namespace tavrin
