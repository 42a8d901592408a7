#pragma once

#include <QString>

namespace tavrin {

// The names of the files and folders Tavrin keeps for itself in the game folder and in a
// campaign's folder. None of them is ever a campaign's file.
namespace ownNames {

// The folder, below the game folder, that holds each campaign added from a download in a
// folder of its own.
QString campaignsFolder();
// In a campaign's folder: the note of what the add put there.
QString campaignNote();
// In a campaign's folder: its scenario set and its map pictures, placed at Start into the
// game's folders of the same names.
QString scenarioFolder();
QString mapFolder();

// In the game folder: the note of what each install last put into the game folder under each
// name, so that such a file is known as Tavrin's after its campaign is gone.
QString installedNote();
// In the game folder: the note of the set that Start placed into SCENARIO and MAP, kept until
// the next start takes it out again.
QString placedSetNote();
// In the game folder: where files of the player's that a placed set would cover wait until the
// set is taken out.
QString keptFolder();
// In the game folder: the journals of an add and of a removal under way.
QString addJournal();
// In the game folder: the game's program the player picked for each campaign, beside the list.
QString pickedPrograms();
// In the game folder: the campaigns already told that an overlay's files shadow theirs.
QString overlayTold();
// In the game folder: the answers given at start about a stock file put there by hand, by the
// file's name and bytes.
QString stockAnswers();
QString removalJournal();
// In the game folder: the start of a staging folder's name, and the marker written into every
// staging folder, without which no folder is taken for one.
QString stagingPrefix();
QString stagingMarker();

// Whether the file or folder name is one of the above, the list file, its backups, its lock or
// one of the temporary names its save uses. Without regard to case.
bool isOwnFileName(const QString& fileName);

} // namespace ownNames

} // namespace tavrin
