#pragma once

namespace tavrin {

struct Holding;

// "Assemble files": the typed title into the pending record, and each selected file of the
// equipment files page added to it.
void AssembleCampaign(Holding& holding);

enum class PendingAddition { Added, AlreadyThere, NoFreeSlot };

// Adds the file named in CurrentText, from WorkFolder, to the pending record and lists it in
// the summary when it was stored.
PendingAddition AddToPending(Holding& holding);

// "Register files": commits the pending record, rewrites and rereads the list file. Nothing is
// committed when the list file cannot be written.
void RegisterCampaign(Holding& holding);

} // namespace tavrin
