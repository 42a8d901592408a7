#include "ReadListFile.h"

#include "ListFileBackup.h"
#include "ListFilePath.h"
#include "NamesList.h"
#include "NumericText.h"
#include "holding/Holding.h"
#include "holding/Texts.h"

#include <optional>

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

StoreShape shapeFor(const std::optional<QString>& firstItem, const QStringList& items)
{
    if (!firstItem)
        return {}; // missing or empty file: an empty registry
    const std::optional<SlotIndex> count = soundItemCount(*firstItem);
    const qsizetype itemCount = items.size();
    if (!count || itemCount < *count - 2)
        return {slotCountHolding(itemCount), true};
    // Items past the count are kept in memory as the description says, but the next save would
    // drop them, so a file with any that is not empty is damaged.
    for (qsizetype j = *count - 1; j < itemCount; ++j) {
        if (!items[j].isEmpty())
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

    QStringList items;
    if (opened && firstItem) {
        while (!file.atEnd()) {
            QString item;
            file.readItem(item);
            items.append(item);
        }
    }
    file.close();

    const StoreShape shape = shapeFor(firstItem, items);
    holding.SlotCount = shape.slotCount;
    holding.SlotLimit = holding.SlotCount + 10;
    holding.Slots.makeAnew(holding.SlotLimit);
    for (qsizetype j = 0; j < items.size() && firstItemSlot + j <= holding.SlotLimit; ++j)
        holding.Slots.set(firstItemSlot + j, items[j]);

    holding.listFile = {};
    if (shape.damaged) {
        holding.listFile.damaged = true;
        holding.listFile.backupName = chooseBackupName(holding.GameFolder);
        holding.services.messages.show(Texts::listFileDamaged(holding.listFile.backupName));
    }
    FillNamesList(holding);
}

} // namespace tavrin
