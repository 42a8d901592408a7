#include "NamesList.h"

#include "holding/Holding.h"
#include "holding/RecordLayout.h"

namespace tavrin {

void FillNamesList(Holding& holding)
{
    QStringList titles;
    titles.reserve(recordsBefore(holding.SlotCount) + 1);
    for (const SlotIndex nameSlot : nameSlotsUpTo(holding.SlotCount))
        titles.append(holding.Slots(nameSlot));
    holding.controls.namesList->addItems(titles);
}

} // namespace tavrin
