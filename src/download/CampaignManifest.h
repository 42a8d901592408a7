#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tavrin {

// The note Tavrin keeps in the folder of a campaign it added from a download: the folder's name
// and every file the add put into it, so that the campaign can be taken away again without
// touching anything else.
struct CampaignManifest
{
    struct NotedFile
    {
        QString path; // backslashes; relative to the campaign's folder ("SCENARIO\Name.scn")
        // The ContentHash of the bytes put there; none where the note's text is no hash, and then
        // the file cannot be told unchanged.
        std::optional<quint64> digest;
    };

    QString title;
    QString folder; // its name below Campaigns, fixed when it was added
    QList<NotedFile> files;
    // Notes of the earlier version: files below the game folder ("SCENARIO\Name.scn") that it
    // placed there, and those it found there with the same bytes and uses.
    QList<NotedFile> placed;
    QList<NotedFile> used;
};

QByteArray manifestBytes(const CampaignManifest& manifest);

// False when the file is missing, is a link, or is not such a note.
bool readManifest(const QString& fileSystemPath, CampaignManifest& manifest);

} // namespace tavrin
