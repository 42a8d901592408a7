#pragma once

#include "holding/SlotArray.h"

#include <QStringList>

namespace tavrin {

struct Holding;

// Puts a record into the store at the name slot at (at most SlotCount, so that the pending
// record stays last), moving the records from there on up by one; texts fill its name slot and
// file slots in order, the rest stay empty. SlotCount and SlotLimit grow by one record.
void InsertRecord(Holding& holding, SlotIndex at, const QStringList& texts);

// Takes the record at the name slot at out of the store, moving the records after it down by
// one, and returns its texts (as InsertRecord takes them). SlotCount and SlotLimit shrink by
// one record.
QStringList TakeOutRecord(Holding& holding, SlotIndex at);

} // namespace tavrin
