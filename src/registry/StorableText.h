#pragma once

#include "holding/SlotArray.h"

#include <QString>

namespace tavrin {

struct Holding;

// True when the list file can hold the text as a title or path: no line break, no double quote,
// only characters of its code page, and no longer than any path. Otherwise tells the user and
// returns false.
bool CheckStorable(Holding& holding, const QString& text);

// True, after telling the user, when a registered record other than the one at nameSlot
// already bears the title.
bool RefuseTakenTitle(Holding& holding, const QString& title, SlotIndex nameSlot);

} // namespace tavrin
