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

// Adds a campaign from a download (an archive or a folder, by its file system path): its
// equipment set and everything else go into the game folder's Campaigns folder under the new
// title, its scenario files into SCENARIO and MAP, and the campaign is registered with the set's
// files. Everything is unpacked and checked in a staging folder first; a refusal, a failure or
// a cancel leaves the game folder and the list file as they were. Tells the user the outcome.
DownloadAddition AddFromDownload(Holding& holding, const QString& downloadPath,
                                 AddProgress& progress, VariantChoice& variants,
                                 const AddLimits& limits = {});

// The folder, below the game folder, that holds the campaigns added from downloads.
QString campaignsFolderName();

} // namespace tavrin
