#pragma once

#include "holding/SlotArray.h"

#include <QString>
#include <QStringList>

namespace tavrin {

struct Holding;

// A DLL loader beside the game's program (a proxy winmm.dll, dinput8.dll, version.dll and the
// like) lays the game folder's update\ folder over the game's own: a file there of a name the
// game reads wins over the one in the game folder.

// The files of update\ that shadow what Start installs or places for the record's campaign
// ("update\EQUIP97.TXT", "update\SCENARIO\BLITZ.CAM"), where a loader and update\ are both
// there; empty otherwise.
QStringList filesShadowingCampaign(const Holding& holding, SlotIndex nameSlot);

// Says once per campaign (kept in a file beside the list) which files of update\ shadow the
// campaign's, as Start goes on; nothing where none does. Writes nothing into update\.
void TellShadowingFiles(Holding& holding, SlotIndex nameSlot);

} // namespace tavrin
