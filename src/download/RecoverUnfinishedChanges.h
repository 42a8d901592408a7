#pragma once

namespace tavrin {

struct Holding;

// At start, before the list file is read: finishes or takes back an add or a removal that a
// stopped run left unfinished, by its journal in the game folder, removes the staging folders
// left, and moves the scenario files of campaigns added by the earlier version into their own
// folders. Tells what it did in one message, after all of it is done; a step that could not be
// done is named there, and its journal stays for the next start.
void RecoverUnfinishedChanges(Holding& holding);

} // namespace tavrin
