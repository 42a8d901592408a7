#include "ReadListFile.h"

#include "ListFileBackup.h"
#include "ListFilePath.h"
#include "NamesList.h"
#include "NumericText.h"
#include "holding/Holding.h"
#include "holding/ListFileName.h"
#include "holding/RecordLayout.h"
#include "holding/SlotText.h"
#include "holding/Texts.h"
#include "platform/PathText.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tavrin {

namespace {

// A damaged file keeps at most this many records in the store (the largest registry measured);
// what lies beyond is kept only in its backup. Without a bound, a file of 50 MiB of one-letter
// items filled 1.7 GB and the names list with millions of entries.
constexpr qsizetype mostRecordsOfADamagedFile = 100000;

// The store that holds a given number of items after the count, for a file whose count
// cannot be trusted: every item kept, the last record completed with empty slots.
SlotIndex slotCountHolding(qsizetype items)
{
    if (items == 0)
        return firstNameSlot;
    if (items % slotsPerRecord == 1)
        return items + 1;
    return nameSlotOfRecord(recordsHolding(items));
}

struct StoreShape
{
    SlotIndex slotCount = firstNameSlot;
    bool damaged = false;
    bool surplusLeftOut = false; // text past the pending name slot, kept only in the backup
    bool foreign = false;        // items the program never writes (found once read)
};

// Sized from what the file holds, never from its count alone. Items after the last one that
// holds text are empty either way, so they need no slots.
StoreShape shapeFor(const std::optional<QString>& firstItem, const SequentialFile::ItemScan& scan)
{
    if (!firstItem)
        return {}; // missing or empty file: an empty registry
    const std::optional<SlotIndex> count = soundItemCount(*firstItem);
    const qsizetype filled = scan.lastFilled + 1;
    if (!count || scan.items < *count - 2)
        return {slotCountHolding(filled), true, false};
    StoreShape shape{*count, scan.textSkipped, false};
    // A count smaller than the whole records the file holds would leave the later ones out of
    // the next save.
    const qsizetype heldRecords = std::min(scan.items / slotsPerRecord, recordsHolding(filled));
    shape.slotCount = std::max(*count, nameSlotOfRecord(heldRecords));
    if (shape.slotCount != *count)
        shape.damaged = true;
    // Items past the pending name slot would be dropped by the next save, or taken into the next
    // registration as its files.
    if (filled > shape.slotCount - 1) {
        shape.damaged = true;
        shape.surplusLeftOut = true;
    }
    return shape;
}

// What a hand edit leaves that the program never writes: a file slot without a backslash
// (stored paths always hold one; a shifted item put a title there), or an item longer than any
// path.
bool holdsForeignItems(const std::vector<QString>& texts)
{
    for (size_t i = firstNameSlot; i < texts.size(); ++i) {
        const QString& text = texts[i];
        if (text.size() > longestListFileItem)
            return true;
        if (!isNameSlot(static_cast<SlotIndex>(i)) && !text.isEmpty() && !hasFolderPart(text))
            return true;
    }
    return false;
}

// Reads the items after the first into a new store shaped by what the file holds, and closes
// the file.
StoreShape readShapedStore(Holding& holding, const std::optional<QString>& firstItem)
{
    SequentialFile& file = holding.file;
    const bool opened = file.isOpen();
    // Counted first without keeping anything, so that only the items with a slot are decoded.
    SequentialFile::ItemScan scan;
    if (opened && firstItem)
        scan = file.scanRemainingItems(slotsPerRecord);
    StoreShape shape = shapeFor(firstItem, scan);

    // The items land in the slots they belong to, from slot 2 on; slots 0 and 1 stay empty.
    // Items past the pending name slot are read and not stored: they are empty in a sound file,
    // and in a damaged one they are kept in its backup. A damaged file's records that hold no
    // text at all are left out too, so that a file of empty items takes no memory for them.
    const qsizetype stored = std::min(scan.items, shape.slotCount - 1);
    const qsizetype records = recordsBefore(shape.slotCount);
    std::vector<bool> keep; // by record, for a damaged file only; a sound one keeps them all
    SlotIndex slotCount = shape.slotCount;
    if (shape.damaged) {
        keep.assign(static_cast<size_t>(records), false);
        qsizetype kept = 0;
        for (qsizetype r = 0; r < records; ++r) {
            const auto record = static_cast<size_t>(r);
            const bool filledRecord = record < scan.filledRuns.size() && scan.filledRuns[record];
            keep[record] = filledRecord && kept < mostRecordsOfADamagedFile;
            if (keep[record])
                ++kept;
            else if (filledRecord)
                shape.surplusLeftOut = true;
        }
        slotCount = nameSlotOfRecord(kept);
    }
    holding.SlotCount = slotCount;
    holding.SlotLimit = slotCount + slotsPerRecord;
    std::vector<QString> texts(static_cast<size_t>(holding.SlotLimit + 1));
    SlotIndex next = firstNameSlot;
    for (qsizetype j = 0; j < stored; ++j) {
        const qsizetype record = j / slotsPerRecord;
        if (!keep.empty() && record < records && !keep[static_cast<size_t>(record)]) {
            file.skipItem();
            continue;
        }
        file.readItem(texts[static_cast<size_t>(next++)]);
    }
    file.close();
    shape.foreign = holdsForeignItems(texts);
    holding.Slots.adopt(std::move(texts));
    return shape;
}

} // namespace

void ReadListFile(Holding& holding)
{
    const QString path = listFilePath(holding);
    SequentialFile& file = holding.file;
    holding.listFile = {};
    file.openForReading(path);
    const bool opened = file.isOpen();
    std::optional<QString> firstItem;
    if (!opened && holding.error.isSet() && pathExists(path) && !isFolder(path)) {
        // There, but not readable: a save would replace what it holds with only what is new.
        holding.listFile.unreadable = true;
        holding.services.messages.show(
            Texts::listFileUnreadable(path, holding.error.description()));
        holding.error.clear();
    } else {
        file.readItem(holding.CurrentText);
        if (holding.error.isSet()) {
            holding.services.messages.show(Texts::listFileNotFound(holding.GameFolder));
            holding.error.clear();
        } else {
            firstItem = holding.CurrentText;
        }
    }
    holding.listFile.known = opened ? file.readFingerprint() : FileFingerprint{};

    const StoreShape shape = readShapedStore(holding, firstItem);
    const bool damaged = shape.damaged || shape.foreign;
    holding.listFile.reshaped = shape.damaged;

    if (damaged) {
        holding.listFile.damaged = true;
        holding.listFile.backupName = chooseBackupName(holding.GameFolder);
        holding.services.messages.show(
            shape.surplusLeftOut ? Texts::listFileDamagedWithSurplus(holding.listFile.backupName)
                                 : Texts::listFileDamaged(holding.listFile.backupName));
    }
    FillNamesList(holding);
}

void OpenListFileForRereading(Holding& holding)
{
    SequentialFile& file = holding.file;
    file.openForReading(listFilePath(holding));
    holding.listFile.known = file.isOpen() ? file.readFingerprint() : FileFingerprint{};
    if (holding.error.isSet()) {
        holding.services.messages.show(Texts::listFileNotFound(holding.GameFolder));
        holding.error.clear();
    }
}

void RereadReshapedListFile(Holding& holding)
{
    SequentialFile& file = holding.file;
    OpenListFileForRereading(holding);
    QString firstItem;
    if (file.isOpen() && !file.atEnd()) {
        file.readItem(firstItem);
        readShapedStore(holding, firstItem);
    }
    file.close();
    FillNamesList(holding);
}

} // namespace tavrin
