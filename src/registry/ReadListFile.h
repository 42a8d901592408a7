#pragma once

namespace tavrin {

struct Holding;

// Reads the list file into a new slot store and fills the names list. A missing or empty file
// gives an empty registry; a damaged one keeps what it holds and is copied aside before it is
// next overwritten.
void ReadListFile(Holding& holding);

} // namespace tavrin
