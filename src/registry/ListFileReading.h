#pragma once

#include "holding/SlotArray.h"
#include "platform/files/SequentialFile.h"
#include "platform/text/PackedTexts.h"

#include <QString>

#include <optional>
#include <vector>

namespace tavrin {

// A damaged file keeps at most this many records in the store (the largest registry measured);
// what lies beyond is kept only in its backup. Without a bound, a file of 50 MiB of one-letter
// items filled the names list with millions of entries.
inline constexpr qsizetype mostRecordsOfADamagedFile = 100000;

// What one reading of a list file found, and the store it gave.
struct ListFileReading
{
    PackedTexts texts; // slots 0 to slotCount; those past the texts are empty
    SlotIndex slotCount = 2;
    bool damaged = false;         // the store is shaped otherwise than the file's count says
    bool surplusLeftOut = false;  // text past the pending name slot, kept only in the backup
    qsizetype recordsLeftOut = 0; // campaigns past the bound of a damaged file
    bool noFolder = false;        // a file slot without a folder, which the program never writes
    bool tooLong = false;         // an item longer than any path
    bool notOnePerLine = false;   // items not one per line: some may have moved to other slots
    // Lines that belong to no campaign, set aside where the file's lines gave every item its
    // place: their numbers (the first few), and how many there were.
    std::vector<qsizetype> strayLines;
    qsizetype strayLineCount = 0;

    bool holdsItemsNeverWritten() const { return noFolder || tooLong; }
};

// Reads the items after the first (already read as firstItem; nothing when the file is missing
// or empty) from the open file in one pass, straight into a store shaped by what the file holds,
// never by its count alone. Where that reading is damaged and one item per line gives every
// campaign its place, the file is read again that way, setting aside the lines that hold no
// item. Closes the file. Throws std::bad_alloc when the store does not fit in memory.
ListFileReading readListFileItems(SequentialFile& file, const QString& path,
                                  const std::optional<QString>& firstItem);

// Reads up to count items from the open file into slots 1 to count of a copy of the store; the
// slots past what the file holds keep their texts. Closes the file. Throws std::bad_alloc.
PackedTexts rereadSlots(SequentialFile& file, const SlotArray& store, SlotIndex count);

} // namespace tavrin
