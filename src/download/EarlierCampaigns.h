#pragma once

#include <QStringList>

namespace tavrin {

struct Holding;

// The placed files that the move left where they were, below the game folder.
struct EarlierFilesLeft
{
    QStringList changed; // changed since they were placed
    QStringList others;  // the game's own or the player's, or named by a record or another note
};

// Campaigns added by the earlier version left their scenario and map files in the game's SCENARIO
// and MAP, named by "placed=" and "uses=" lines of their notes. Copies each such file that is
// still as noted into its campaign's own SCENARIO or MAP, then deletes from the game's folders
// the placed ones every campaign that needs them now has, and rewrites each note in today's
// form. A note is a text anyone can edit, so what it names is not taken on its word alone: the
// game's own files and the player's (FilesNotToMove) are neither copied nor deleted, and a file
// that a record of the list file or another campaign's note names is copied but stays. Safe to
// run again after a stop at any point.
EarlierFilesLeft MoveEarlierCampaignsIntoTheirFolders(Holding& holding);

} // namespace tavrin
