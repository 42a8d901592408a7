#include "StorableText.h"

#include "holding/Holding.h"
#include "holding/ListFileName.h"
#include "holding/RecordLayout.h"
#include "holding/Texts.h"

namespace tavrin {

bool CheckStorable(Holding& holding, const QString& text)
{
    if (text.size() > longestListFileItem) {
        holding.services.messages.show(Texts::textTooLong());
        return false;
    }
    const bool hasLineBreak = text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    if (!hasLineBreak && SequentialFile::canHold(text))
        return true;
    holding.services.messages.show(Texts::textNotStorable(text));
    return false;
}

bool IsTitleTaken(const Holding& holding, const QString& title, SlotIndex ownSlot,
                  Qt::CaseSensitivity cs)
{
    for (const SlotIndex k : nameSlotsUpTo(holding.SlotCount)) {
        if (k != ownSlot && QAnyStringView::compare(holding.Slots.view(k), title, cs) == 0)
            return true;
    }
    return false;
}

bool RefuseTakenTitle(Holding& holding, const QString& title, SlotIndex nameSlot)
{
    if (!IsTitleTaken(holding, title, nameSlot, Qt::CaseSensitive))
        return false;
    holding.services.messages.show(Texts::titleTaken(title));
    return true;
}

} // namespace tavrin
