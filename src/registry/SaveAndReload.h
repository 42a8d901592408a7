#pragma once

namespace tavrin {

struct Holding;

// Rewrites the list file from the store and reads it back, refilling the names list.
void SaveAndReload(Holding& holding);

// Opens the list file for writing, after keeping a damaged one; shows the list file's message
// when it cannot be opened. The error state then stays clear.
void OpenListFileForWriting(Holding& holding);

// The rest of a save, once the file is open for writing (or failed to open): the count into
// slot 1, the items written, the file closed, then read back into the store and the names list
// filled. A failed write shows the list file's message after the reread, as a failed open does.
void WriteAndReread(Holding& holding);

} // namespace tavrin
