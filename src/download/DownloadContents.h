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
    QStringList scenarioFiles; // for the game's SCENARIO folder
    QStringList mapFiles;      // for its MAP folder
};

// Sorts the files: the equipment set by name, without regard to case (the game's six file
// names, and the French and German forms of its texts), the scenario files by type, and the
// .txt of a scenario or campaign by the name it shares with it.
DownloadContents sortDownload(const QStringList& files);

// The folder that tells each set apart from the others: the first folder below what all the
// sets' folders share. Empty for a set at that shared folder itself, or for a lone set.
QStringList variantFolders(const QList<DownloadContents::EquipmentSet>& sets);

// Whether the file lies in the folder or below it; every file lies below the empty folder.
bool liesBelow(const QString& file, const QString& folder);

} // namespace tavrin
