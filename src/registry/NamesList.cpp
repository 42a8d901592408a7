#include "NamesList.h"

#include "holding/Holding.h"
#include "holding/RecordLayout.h"

namespace tavrin {

void FillNamesList(Holding& holding)
{
    // The titles as read are shared with the list, not copied; the list copies only those
    // stored since, so that it shows them as they are now until its next fill.
    const SlotArray& store = holding.Slots;
    ListedTexts titles(store.packedBlock());
    titles.reserve(recordsBefore(holding.SlotCount) + 1);
    for (const SlotIndex nameSlot : nameSlotsUpTo(holding.SlotCount)) {
        if (store.holdsPackedText(nameSlot))
            titles.appendShared(nameSlot);
        else
            titles.append(store.view(nameSlot));
    }
    holding.controls.namesList->addItems(std::move(titles));
}

} // namespace tavrin
