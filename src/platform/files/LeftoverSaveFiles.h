#pragma once

#include <QString>

namespace tavrin {

// Removes the hidden files that saves of the file at target leave beside it when they are cut
// short (.Tavrin.txt.new-…, see WholeFileWriter and FileExchange): regular files only, so that
// a link of that name is left as it is and never followed. For a process that holds the game
// folder's claim, so that no other copy is saving there, and after putBackHalfExchanged, which
// needs what a save cut short moved aside.
void removeLeftoverSaveFiles(const QString& target);

} // namespace tavrin
