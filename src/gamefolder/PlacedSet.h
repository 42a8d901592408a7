#pragma once

#include "holding/SlotArray.h"

#include <functional>

namespace tavrin {

struct Holding;

// Called after each step that changes a file or folder, for the tests that stop the program
// there as a kill would.
using PlacementStep = std::function<void()>;

// At Start, after the equipment install: copies the record's campaign's scenario set and map
// pictures (its folder's SCENARIO and MAP) into the game's SCENARIO and MAP, after the note
// of what is placed is on disk. A file there of the same name, in any case, is moved into the
// kept folder first. A set an earlier Start left is taken out before. When the set cannot be
// placed in full, whatever was placed is taken back out, and CurrentText says why: the game
// is not started. A campaign registered by hand has no set, and nothing changes.
void PlaceCampaignSet(Holding& holding, SlotIndex nameSlot, const PlacementStep& afterStep = {});

// At every start: takes the set an earlier Start placed back out, from whatever step it
// stopped at. Deletes only files whose bytes are still as placed (never through a link), puts
// the kept files back, then removes the note. A placed file that was changed stays where it is,
// and so does the file it covered, in the kept folder; both are told in one message, as is
// anything that could not be taken out (then the note stays for the next try). False when a
// set is still placed.
bool TakeOutPlacedSet(Holding& holding, const PlacementStep& afterStep = {});

} // namespace tavrin
