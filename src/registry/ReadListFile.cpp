#include "ReadListFile.h"

#include "ListFileBackup.h"
#include "ListFilePath.h"
#include "NamesList.h"
#include "NumericText.h"
#include "holding/Holding.h"
#include "holding/Texts.h"

#include <optional>
#include <vector>

namespace tavrin {

namespace {

constexpr SlotIndex firstItemSlot = 2;

// The store that holds a given number of items after the count, for a file whose count
// cannot be trusted: every item kept, the last record completed with empty slots.
SlotIndex slotCountHolding(qsizetype items)
{
    if (items == 0)
        return 2;
    if (items % 10 == 1)
        return items + 1;
    return 2 + 10 * ((items + 9) / 10);
}

struct StoreShape
{
    SlotIndex slotCount = 2;
    bool damaged = false;
};

// texts holds the items after the count from index firstItemSlot on.
StoreShape shapeFor(const std::optional<QString>& firstItem, const std::vector<QString>& texts)
{
    if (!firstItem)
        return {}; // missing or empty file: an empty registry
    const std::optional<SlotIndex> count = soundItemCount(*firstItem);
    const auto itemCount = static_cast<qsizetype>(texts.size()) - firstItemSlot;
    if (!count || itemCount < *count - 2)
        return {slotCountHolding(itemCount), true};
    // Items past the count are kept in memory as the description says, but the next save would
    // drop them, so a file with any that is not empty is damaged.
    for (qsizetype j = *count - 1; j < itemCount; ++j) {
        if (!texts[static_cast<size_t>(firstItemSlot + j)].isEmpty())
            return {*count, true};
    }
    return {*count, false};
}

} // namespace

void ReadListFile(Holding& holding)
{
    const QString path = listFilePath(holding);
    SequentialFile& file = holding.file;
    file.openForReading(path);
    const bool opened = file.isOpen();
    file.readItem(holding.CurrentText);
    std::optional<QString> firstItem;
    if (holding.error.isSet()) {
        holding.services.messages.show(Texts::listFileNotFound(holding.GameFolder));
        holding.error.clear();
    } else {
        firstItem = holding.CurrentText;
    }

    // The items land in the slots they belong to, from slot 2 on; slots 0 and 1 stay empty.
    std::vector<QString> texts(firstItemSlot);
    if (opened && firstItem) {
        while (!file.atEnd())
            file.readItem(texts.emplace_back());
    }
    file.close();

    const StoreShape shape = shapeFor(firstItem, texts);
    holding.SlotCount = shape.slotCount;
    holding.SlotLimit = holding.SlotCount + 10;
    // Sized from what the file holds, never from its count alone.
    texts.resize(static_cast<size_t>(holding.SlotLimit + 1)); // items past the limit are dropped
    holding.Slots.adopt(std::move(texts));

    holding.listFile = {};
    if (shape.damaged) {
        holding.listFile.damaged = true;
        holding.listFile.backupName = chooseBackupName(holding.GameFolder);
        holding.services.messages.show(Texts::listFileDamaged(holding.listFile.backupName));
    }
    FillNamesList(holding);
}

} // namespace tavrin
