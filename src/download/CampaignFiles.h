#pragma once

#include "AddHooks.h"
#include "CampaignManifest.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tavrin {

// The parts of a path a note names below a campaign's folder ("SCENARIO\x.scn"); none when the
// path could lead anywhere else (a "..", a drive, a name Windows cannot hold).
QStringList notedPathParts(const QString& notedPath);

// Deletes each file below the folder whose bytes are still the noted ones, never through a link;
// then the note and every folder of them left empty, the folder itself last. Returns what could
// not be deleted, as the file system names it. A stop ends it after any deletion.
QStringList deleteCampaignFiles(const QString& folder,
                                const QList<CampaignManifest::NotedFile>& files,
                                StepStop* stop = nullptr);

} // namespace tavrin
