/*
 * Gathers the text of each name slot, in slot order, into one batch and hands it to the names list
 * in one call.
 */
#include "NamesList.h"

#include "holding/Holding.h"
#include "holding/RecordLayout.h"

namespace tavrin {

void FillNamesList(Holding& holding)
{
    PackedTexts titles;
    titles.reserveTexts(recordsBefore(holding.SlotCount) + 1);
    for (const SlotIndex nameSlot : nameSlotsUpTo(holding.SlotCount))
        titles.append(holding.Slots.view(nameSlot));
    holding.controls.namesList->addItems(std::move(titles));
}

} // namespace tavrin
