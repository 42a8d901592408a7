#pragma once

namespace tavrin {

struct Holding;

// "Assemble files": the typed title into the pending record, and each selected file of the
// equipment files page added to it.
void AssembleCampaign(Holding& holding);

// Adds the file named in CurrentText, from WorkFolder, to the pending record.
void AddToPending(Holding& holding);

// "Register files": commits the pending record, rewrites and rereads the list file.
void RegisterCampaign(Holding& holding);

} // namespace tavrin
