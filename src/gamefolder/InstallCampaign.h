#pragma once

#include <QStringList>

namespace tavrin {

struct Holding;

// Copies the files of the record whose title is selected in the names list into the game
// folder. CurrentText is left empty when such a record was found, otherwise it holds the
// message to show.
void InstallCampaign(Holding& holding);

// The start button: installs the selected campaign, then closes the main window, starts the
// game and ends the program; or shows why not and leaves the main window open. Where the
// campaign misses files the game needs, it first asks whether to start anyway; Cancel leaves
// everything as it was.
void RunStartSequence(Holding& holding);

// The same for the campaign with exactly the given title, as if it were picked: the start from
// the command line.
void RunStartSequenceFor(Holding& holding, const QString& title);

// "Start with…": remembers the game's program picked for the campaign, then starts it as
// RunStartSequenceFor does, with that program; later Starts of it use the same.
void RunStartSequenceWith(Holding& holding, const QString& title, const QString& program);

// The game's programs the game folder holds, as it spells them, in gameProgramNames() order:
// what "Start with…" offers.
QStringList programsToStartWith(const Holding& holding);

} // namespace tavrin
