#pragma once

#include "AddHooks.h"

#include <QString>

namespace tavrin {

struct Holding;

struct DownloadAddition
{
    bool added = false;
    QString title; // the title registered
};

// Adds a campaign from a download (an archive or a folder, by its file system path): all of it
// goes into a folder of its own, Campaigns\TITLE, its scenario set gathered into that folder's
// SCENARIO and its map pictures into its MAP, with a note of every file; the campaign is
// registered with its equipment set's files. Nothing is written into the game's own SCENARIO or
// MAP. Everything is unpacked and checked in a staging folder first; a refusal, a failure or a
// cancel leaves the game folder and the list file as they were, and an add cut short is
// finished or taken back at the next start (RecoverUnfinishedChanges). Tells the user the
// outcome. A test's stop ends it as a kill would.
DownloadAddition AddFromDownload(Holding& holding, const QString& downloadPath,
                                 AddProgress& progress, VariantChoice& variants,
                                 const AddLimits& limits = {}, StepStop* stop = nullptr);

} // namespace tavrin
