#pragma once

namespace tavrin {

struct Holding;

// Rewrites the list file from the store and refills the names list; the file is read back only
// where it was not replaced.
void SaveAndReload(Holding& holding);

enum class WriteOpening {
    Opened,
    Failed,    // the list file's message was shown and the error state cleared
    NotKept,   // a damaged or changed list file could not be copied aside: it must not be written
    Refused,   // the list file is there and could not be written; the user was told why
    Unreadable // the list file could not be read at start: it is never written
};

// Opens the list file for writing, after keeping a damaged one or one another program changed.
WriteOpening OpenListFileForWriting(Holding& holding);

// Puts the count into slot 1, writes slots 1 to SlotCount and closes the file. True when the
// file was replaced. A text the file cannot hold is named in a message and nothing is written.
// Where another program replaced the file in the meantime, its version is kept aside and the
// store written again. A file that could not be written is named in a message; a write that
// never opened leaves the error state set.
bool WriteListFile(Holding& holding);

// Tells the user why the list file could not be written, and clears the error state: as not
// found where it is missing, else what kept it from being written.
void ShowListFileNotWritten(Holding& holding);

// Saves a change made to the store, as a registration or a removal does: writes the list file
// and, when it was replaced, refills the names list from the store, which the file now holds
// (the write's own count and hash tell, so the file is not read back). When it was not, the
// user has been told why, once, the error state is clear and the count slot holds what the file
// holds: false, and the caller takes its change back.
bool SaveStoreChange(Holding& holding);

// After WriteListFile replaced the file: notes what it wrote as the file this program last read
// (the write's own count and hash) and fills the names list from the store, without reading the
// file back.
void RefillAfterReplacing(Holding& holding);

// Reads SlotCount items back into the store, fills the names list and closes the file. Shows the
// list file's message when the error state is set by the open or still set by the writes.
void RereadListFile(Holding& holding);

} // namespace tavrin
