#include "NamesList.h"

#include "holding/Holding.h"

namespace tavrin {

void FillNamesList(Holding& holding)
{
    QStringList titles;
    titles.reserve(holding.SlotCount / 10 + 1);
    for (SlotIndex i = 2; i <= holding.SlotCount; i += 10)
        titles.append(holding.Slots(i));
    holding.controls.namesList->addItems(titles);
}

} // namespace tavrin
