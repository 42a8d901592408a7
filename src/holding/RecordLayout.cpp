/*
 * Searches slots in ascending order, so the lowest matching index wins; titles must match exactly,
 * case included, and an empty range gives -1.
 */
#include "RecordLayout.h"

namespace tavrin {

SlotIndex findRecord(const SlotArray& store, const QString& title, SlotIndex lastNameSlot)
{
    for (const SlotIndex k : nameSlotsUpTo(lastNameSlot)) {
        if (store.view(k) == title)
            return k;
    }
    return -1;
}

SlotIndex firstEmptyFileSlot(const SlotArray& store, SlotIndex nameSlot)
{
    for (const SlotIndex i : fileSlotsOf(nameSlot)) {
        if (store.view(i).isEmpty())
            return i;
    }
    return -1;
}

} // namespace tavrin
