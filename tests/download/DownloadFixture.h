#pragma once

#include "support/ArchiveBuilder.h"
#include "support/FolderTree.h"

#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"

#include "download/AddFromDownload.h"
#include "holding/RecordLayout.h"
#include "registry/ReadListFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tavrin::test {

class ScriptedProgress : public AddProgress
{
public:
    bool keepGoing(qint64, qint64) override { return --callsLeft != 0; }
    int callsLeft = -1; // cancels at that call; never when negative
};

class ScriptedChoice : public VariantChoice
{
public:
    int choose(const QStringList& variants) override
    {
        offered = variants;
        return answer;
    }
    int answer = 0;
    QStringList offered;
};

// A game folder with its stock set and a list file of one campaign, read in; downloads are
// made in a folder of their own, outside it.
struct DownloadFixture : GameFolderRun
{
    DownloadFixture() : GameFolderRun({.stockSet = true})
    {
        folder.writeListFile(listFileItems({{QStringLiteral("Old"), {}}}));
        ReadListFile(holding);
    }

    QString downloadPath(const QString& name) const { return downloads.filePath(name); }

    QString writeDownload(const QString& name, const QByteArray& bytes) const
    {
        QFile file(downloadPath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return file.fileName();
    }

    DownloadAddition add(const QString& path, const AddLimits& limits = {})
    {
        return AddFromDownload(holding, path, progress, choice, limits);
    }

    // The file slots of the record with the title, as paths below the campaign's folder.
    QStringList filesOf(const QString& title) const
    {
        const SlotIndex slot = findRecord(holding.Slots, title, holding.SlotCount - slotsPerRecord);
        QStringList files;
        if (slot < 0)
            return {QStringLiteral("<no such record>")};
        const QString folderText =
            holding.GameFolder + QStringLiteral("\\Campaigns\\") + title + QLatin1Char('\\');
        for (const SlotIndex i : fileSlotsOf(slot)) {
            if (!holding.Slots(i).isEmpty())
                files.append(holding.Slots(i).startsWith(folderText)
                                 ? holding.Slots(i).mid(folderText.size())
                                 : holding.Slots(i));
        }
        return files;
    }

    QStringList filesIn(const QString& relative) const
    {
        return QDir(folder.fileSystemPath(relative)).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir downloads;
    ScriptedProgress progress;
    ScriptedChoice choice;
};

} // namespace tavrin::test
