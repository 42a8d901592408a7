#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tavrin {

// The note Tavrin keeps in the folder of a campaign it added from a download: what it placed in
// the game folder, so that the campaign can be taken away again without touching anything else.
struct CampaignManifest
{
    struct PlacedFile
    {
        QString path; // below the game folder, backslashes: "SCENARIO\Name.scn"
        // The ContentHash of the bytes placed; none where the note's text is no hash, and then
        // the file cannot be told unchanged.
        std::optional<quint64> digest;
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
