#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tavrin {

// A download's files by what they are for. Paths are relative to the download's top, with
// forward slashes.
struct DownloadContents
{
    struct EquipmentSet
    {
        QString folder;    // where its files lie; empty for the top
        QStringList files; // in the order the campaign's slots take them
    };

    QList<EquipmentSet> sets;  // two or more are variants
    QStringList scenarioFiles; // for the campaign's scenario set, SCENARIO
    QStringList mapFiles;      // for its map pictures, MAP
};

// Sorts the files: the equipment set by name, without regard to case (the game's six file
// names, and the French and German forms of its texts), in a folder that holds Equip97.eqp; the
// scenario files by type, the .txt of a scenario or campaign by the name it shares with it, and
// everything below the folders an inner archive named CAMPAIGN was unpacked into; the map
// pictures by type.
DownloadContents sortDownload(const QStringList& files,
                              const QStringList& campaignArchiveFolders = {});

// Whether an inner archive of this name holds a campaign's scenario set as the game reads it:
// "CAMPAIGN.ZIP", in any case.
bool isCampaignArchiveName(const QString& archiveName);

// The folder that tells each set apart from the others: the first folder below what all the
// sets' folders share. Empty for a set at that shared folder itself, or for a lone set.
QStringList variantFolders(const QList<DownloadContents::EquipmentSet>& sets);

// Whether the file lies in the folder or below it; every file lies below the empty folder.
bool liesBelow(const QString& file, const QString& folder);

} // namespace tavrin
