#pragma once

#include "support/GameFolderFixture.h"
#include "support/HoldingFixture.h"
#include "support/ListFileItems.h"
#include "support/StockFiles.h"
#include "support/WorkingFolder.h"

#include "registry/ReadListFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>

namespace tavrin::test {

// Every file and folder below a folder, by path relative to it, with each file's bytes (a
// folder's are "<folder>"), so that one comparison shows anything added, lost or changed.
inline QMap<QString, QByteArray> treeOf(const QString& folder)
{
    QMap<QString, QByteArray> tree;
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QFileInfo info(path);
        QFile file(path);
        tree.insert(QDir(folder).relativeFilePath(path), info.isDir() ? QByteArray("<folder>")
                                                         : file.open(QIODevice::ReadOnly)
                                                             ? file.readAll()
                                                             : QByteArray("<unreadable>"));
    }
    return tree;
}

// A game folder with its stock set and the stand-in game, the game's own scenario files in
// SCENARIO and MAP, and campaigns added into Campaigns the way an add leaves them.
struct PlacementFixture : HoldingFixture
{
    PlacementFixture()
    {
        holding.GameFolder = folder.folderText();
        currentDirectory.current = folder.folderText();
        folder.makeStockSet();
        for (const QString& name : stockFiles)
            folder.writeFile(name, GameFolderFixture::stockContent(name));
        folder.installStandInGame();
    }

    // A started game is let finish before its folder goes.
    ~PlacementFixture()
    {
        if (programEnd.ends > 0)
            folder.standInRecord();
    }
    PlacementFixture(const PlacementFixture&) = delete;
    PlacementFixture& operator=(const PlacementFixture&) = delete;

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

    GameFolderFixture folder;
    WorkingFolder inGameFolder{folder.fileSystemPath()};
};

} // namespace tavrin::test
