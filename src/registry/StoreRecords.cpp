/*
 * Opens or closes a gap of one record in the slot store, keeping SlotCount and SlotLimit in step
 * with it.
 */
#include "StoreRecords.h"

#include "holding/Holding.h"
#include "holding/RecordLayout.h"

namespace tavrin {

void InsertRecord(Holding& holding, SlotIndex at, const QStringList& texts)
{
    SlotArray& store = holding.Slots;
    store.resizeTo(holding.SlotLimit + slotsPerRecord);
    // Runs from the top down so that no text is overwritten before it is copied: slot 22 moves to
    // 32 before 12 moves to 22.
    for (SlotIndex i = holding.SlotLimit; i >= at; --i)
        store.set(i + slotsPerRecord, store(i));
    qsizetype next = 0;
    for (const SlotIndex i : slotsOfRecord(at))
        store.set(i, next < texts.size() ? texts.at(next++) : QString());
    holding.SlotCount += slotsPerRecord;
    holding.SlotLimit += slotsPerRecord;
}

QStringList TakeOutRecord(Holding& holding, SlotIndex at)
{
    SlotArray& store = holding.Slots;
    QStringList texts;
    for (const SlotIndex i : slotsOfRecord(at))
        texts.append(store(i));
    // Runs upwards for the same reason; the leftover copies in the last slots are cut off by
    // resizeTo.
    for (SlotIndex i = at; i + slotsPerRecord <= holding.SlotLimit; ++i)
        store.set(i, store(i + slotsPerRecord));
    holding.SlotCount -= slotsPerRecord;
    holding.SlotLimit -= slotsPerRecord;
    store.resizeTo(holding.SlotLimit);
    return texts;
}

} // namespace tavrin
