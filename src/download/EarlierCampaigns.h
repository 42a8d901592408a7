#pragma once

#include <QStringList>

namespace tavrin {

struct Holding;

// Campaigns added by the earlier version left their scenario and map files in the game's SCENARIO
// and MAP, named by "placed=" and "uses=" lines of their notes. Copies each such file that is
// still as noted into its campaign's own SCENARIO or MAP, then deletes from the game's folders
// the placed ones every campaign that needs them now has, and rewrites each note in today's
// form. Safe to run again after a stop at any point. Returns the placed files left where they
// were (changed since they were placed), below the game folder.
QStringList MoveEarlierCampaignsIntoTheirFolders(Holding& holding);

} // namespace tavrin
