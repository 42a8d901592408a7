#pragma once

#include "AddHooks.h"
#include "holding/SlotArray.h"

#include <QList>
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
    // The files the add put there that are still as it put them and that nothing else names:
    // relative to the folder, backslashes, with the ContentHash of each.
    QStringList removable;
    QList<quint64> removableDigests;
    QStringList kept; // the other files of the note, each with why it stays (Texts::keptAs...)
    // The note, when it names a file outside its folder: it is not followed, and nothing of the
    // folder is deleted.
    QString noteNotFollowed;
};

// Looks up the registered campaign and, where it was added from a download, what of it may go.
// Its folder is the one below Campaigns in which all of the record's files lie, when that folder
// holds a note; for a record without files, the folder whose note bears the title. A file stays
// when its bytes changed, when a link lies on its way, and when another record or another
// campaign's note names it.
CampaignRemoval FindForRemoval(Holding& holding, const QString& title);

// Removes the record and rewrites the list file; with alsoFiles, then deletes the campaign's
// removable files, each checked again just before, its note, and the folders left empty, under
// a journal that the next start finishes (RecoverUnfinishedChanges). False when the list file
// was not written: nothing was removed. A test's stop ends it as a kill would.
bool RemoveCampaign(Holding& holding, const CampaignRemoval& removal, bool alsoFiles,
                    StepStop* stop = nullptr);

} // namespace tavrin
