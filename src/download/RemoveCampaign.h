#pragma once

#include "holding/SlotArray.h"

#include <QString>
#include <QStringList>

namespace tavrin {

struct Holding;

// What taking a campaign off the list may also take away.
struct CampaignRemoval
{
    SlotIndex nameSlot = -1; // -1: no registered campaign bears the title
    QString title;
    bool fromDownload = false; // its folder holds the note of an add from a download
    QString folder;            // that folder, as the file system names it
    QStringList removable;     // placed files still as placed and in no other campaign's note
    QStringList kept;          // placed files changed since, or named by another note
};

// Looks up the registered campaign and, where it was added from a download, what it placed.
CampaignRemoval FindForRemoval(Holding& holding, const QString& title);

// Removes the record and rewrites the list file; with alsoFiles, then deletes the campaign's
// folder and its removable files, each checked again just before. The stock set and SSI are
// never among them. False when the list file was not written: nothing was removed.
bool RemoveCampaign(Holding& holding, const CampaignRemoval& removal, bool alsoFiles);

} // namespace tavrin
