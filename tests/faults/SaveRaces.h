#pragma once

#include <QString>

namespace tavrin::test {

// Saves of the list file raced by another program's edit, in the widest window there is: just
// before the list file is moved aside, after this program checked it.
struct SaveRaces
{
    int rounds = 100;
    bool edited = false;     // whether the other program edits the file in that window
    bool refuseSwap = false; // whether the program's own seam refuses the one-step swap
};

// What became of the rounds.
struct SaveRaceTally
{
    int twoMoveSaves = 0; // saves that moved the list file aside, then the new one in
    int lostEdits = 0;    // edits the backup the message names does not hold
};

// Runs the rounds, each in a folder of its own under base: the list file read, one title
// changed, saved. An edit the backup does not hold is counted as lost; the rest is checked with
// the test macros (the caller asks QTest::currentTestFailed() after): the list file holds this
// program's save, and the backup and its message are all that an edit leaves, or, without an
// edit, nothing is left behind or said.
void raceSaves(const QString& base, const SaveRaces& races, SaveRaceTally& tally);

} // namespace tavrin::test
