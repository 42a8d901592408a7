#pragma once

#include "holding/SlotArray.h"

#include <QString>

namespace tavrin {

struct Holding;

// The folder Campaigns\FOLDER of the game folder that a record's campaign was added into, as a
// stored path text; empty for a campaign registered by hand. It is the folder below Campaigns
// in which the record's files lie, when it holds a campaign's note; for a record with no files,
// the folder whose note holds exactly its title. A folder that is a link is none.
QString campaignFolderOf(const Holding& holding, SlotIndex nameSlot);

} // namespace tavrin
