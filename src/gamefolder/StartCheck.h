#pragma once

#include "CampaignReport.h"
#include "holding/SlotArray.h"

#include <QStringList>

namespace tavrin {

struct Holding;

// The report on a record's campaign as Start would place it: the scenario set of its folder in
// Campaigns (none for a campaign registered by hand), the game's SCENARIO, the map pictures of
// the game's MAP and of the campaign's own, and its equipment file (the record's Equip97.eqp).
CampaignReport reportOnRecord(const Holding& holding, SlotIndex nameSlot);

// What the game needs of the campaign and will not find, one line each, in the order the
// report names it: the scenarios, texts, maps and map pictures its files name, and a program of
// the game folder that can hold its units. Empty when nothing is missing.
QStringList missingForStart(const Holding& holding, const CampaignReport& report);

// Before Start installs anything: where the record's campaign misses something, asks whether
// to start it anyway. True to go on (nothing missing, or the player said Start).
bool ConfirmStartOfRecord(Holding& holding, SlotIndex nameSlot);

} // namespace tavrin
