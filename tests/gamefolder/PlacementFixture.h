#pragma once

#include "support/FolderTree.h"
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"

#include "registry/ReadListFile.h"

#include <QDir>
#include <QMap>

namespace tavrin::test {

// A game folder with its stock set and the stand-in game, the game's own scenario files in
// SCENARIO and MAP, and campaigns added into Campaigns the way an add leaves them.
struct PlacementFixture : GameFolderRun
{
    PlacementFixture()
        : GameFolderRun({.stockSet = true,
                         .stockFilesInPlace = true,
                         .standInGame = true,
                         .inGameFolder = true})
    {}

    // Files of the game's own, relative to the game folder ("SCENARIO/Poland.cam"), each
    // holding its name.
    void writeGameFiles(const QStringList& files)
    {
        for (const QString& file : files)
            folder.writeFile(file, "game's own " + file.toLatin1());
    }

    // A campaign added into Campaigns/FOLDER: its note, its equipment set, and the given files
    // below its folder ("SCENARIO/Blitz.cam", "MAP/Blitz.shp"), each holding the folder's and
    // its own name. Returns the equipment file as the record names it.
    QString addCampaign(const QString& folderName, const QString& title, const QStringList& files,
                        const QString& campaignsName = QStringLiteral("Campaigns"))
    {
        const QString campaign = campaignsName + "/" + folderName + "/";
        folder.writeFile(campaign + "Tavrin-added.txt",
                         "Tavrin added this campaign from a download and placed these files for "
                         "it.\r\ntitle=" +
                             title.toUtf8() + "\r\nfolder=" + folderName.toUtf8() + "\r\n");
        for (const QString& file : files)
            folder.writeFile(campaign + file, bytesOf(folderName, file));
        return folder.writeFile(campaign + "Equip97.eqp", "equipment of " + folderName.toUtf8());
    }

    static QByteArray bytesOf(const QString& folderName, const QString& file)
    {
        return (folderName + " " + file).toUtf8();
    }

    void registerRecords(const QList<RecordItems>& records)
    {
        folder.writeListFile(listFileItems(records));
        ReadListFile(holding);
    }

    // A path below the game folder as the program names it in a message.
    QString shownPath(QString relative) const
    {
        return folder.folderText() + QLatin1Char('\\') + relative.replace('/', '\\');
    }

    QMap<QString, QByteArray> tree() const { return treeOf(folder.fileSystemPath()); }

    // What a placement may touch: the game's SCENARIO and MAP, the kept folder and the note.
    QMap<QString, QByteArray> placementTree() const
    {
        QMap<QString, QByteArray> placement;
        const QMap<QString, QByteArray> all = tree();
        for (auto entry = all.cbegin(); entry != all.cend(); ++entry) {
            const QString top = entry.key().section(QLatin1Char('/'), 0, 0);
            for (const char* name : {"SCENARIO", "MAP", "Tavrin-kept", "Tavrin-placed.txt"}) {
                if (top.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                    placement.insert(entry.key(), entry.value());
            }
        }
        return placement;
    }

    // The names in one of the game folder's folders, in file-name order.
    QStringList namesIn(const QString& relative) const
    {
        return QDir(folder.fileSystemPath(relative))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

} // namespace tavrin::test
