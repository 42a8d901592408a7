#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace tavrin {

// The note Tavrin keeps in the folder of a campaign it added from a download: what it placed in
// the game folder, so that the campaign can be taken away again without touching anything else.
struct CampaignManifest
{
    struct PlacedFile
    {
        QString path;      // below the game folder, backslashes: "SCENARIO\Name.scn"
        QByteArray digest; // the check of the bytes placed (platform/ContentCheck.h)
    };

    QString title;
    QList<PlacedFile> placed;
    // Files it needs that were in the game folder already, with the same bytes: another
    // campaign's, or the user's. They keep them from being taken away with another campaign.
    QList<PlacedFile> used;
};

QString manifestFileName();

QByteArray manifestBytes(const CampaignManifest& manifest);

// False when the file is missing or is not such a note.
bool readManifest(const QString& fileSystemPath, CampaignManifest& manifest);

} // namespace tavrin
