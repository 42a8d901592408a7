#pragma once

#include "holding/SlotArray.h"

#include <QString>

namespace tavrin {

struct Holding;

// What the page "About this campaign" shows of a record's campaign, as plain text: its title
// and description, its scenarios in order with their names and dates, the maps they use by name
// and picture number, each marked present or missing, its equipment's unit count and the
// game's programs that can hold it, what is missing, and the readme the download had.
QString aboutCampaignText(const Holding& holding, SlotIndex nameSlot);

// A block to paste into a forum post: the game folder's programs, then each campaign with its
// unit count and anything missing.
QString campaignListText(const Holding& holding);

} // namespace tavrin
