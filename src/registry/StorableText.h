#pragma once

#include "holding/SlotArray.h"

#include <QString>

namespace tavrin {

struct Holding;

// True when the list file can hold the text as a title or path: no line break, no double quote,
// only characters of its code page, and no longer than any path. Otherwise tells the user and
// returns false.
bool CheckStorable(Holding& holding, const QString& text);

// The one rule for a title already on the list: a record other than the one at ownSlot bears
// it, the pending record among them. ownSlot is the name slot of the record the title is for,
// or notInTheStore for one not in the store yet. The list tells titles apart by case; an add
// from a download, whose folder is named by its title, asks without regard to case.
constexpr SlotIndex notInTheStore = 0;
bool IsTitleTaken(const Holding& holding, const QString& title, SlotIndex ownSlot,
                  Qt::CaseSensitivity cs);

// True, after telling the user, when a record other than the one at nameSlot already bears the
// title.
bool RefuseTakenTitle(Holding& holding, const QString& title, SlotIndex nameSlot);

} // namespace tavrin
