#include "StorableText.h"

#include "holding/Holding.h"
#include "holding/ListFileName.h"
#include "holding/RecordLayout.h"
#include "holding/Texts.h"

#include <type_traits>

namespace tavrin {

namespace {

// Case folding maps each character to one of the same width, so a text of another length in
// UTF-16 units is never the same, in any case; the test needs no folding. A UTF-8 text's size
// counts bytes, not characters: it is always compared.
bool ofAnotherLength(QAnyStringView text, QStringView title)
{
    return text.visit([&](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QStringView> || std::is_same_v<View, QLatin1StringView>)
            return view.size() != title.size();
        else
            return false;
    });
}

} // namespace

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
        const QAnyStringView bearer = holding.Slots.view(k);
        if (k != ownSlot && !ofAnotherLength(bearer, title) &&
            QAnyStringView::compare(bearer, title, cs) == 0)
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
