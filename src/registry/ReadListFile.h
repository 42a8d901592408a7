#pragma once

namespace tavrin {

struct Holding;

// Reads the list file into a new slot store and fills the names list. A missing or empty file
// gives an empty registry; a damaged one keeps what it holds and is copied aside before it is
// next overwritten.
void ReadListFile(Holding& holding);

// After a save that did not replace a damaged file whose store was shaped from what it holds
// (ReadListFile), reads the store back the same way, so that the slots stay where they were.
void RereadListFileInItsStoredShape(Holding& holding);

// Opens the list file again after a save and notes it as this program last read it; a file that
// cannot be opened is reported and the error state cleared.
void OpenListFileForRereading(Holding& holding);

} // namespace tavrin
