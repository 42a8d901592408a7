/*
 * Checks that an add stops as a whole when a scenario or map file would clash, or when the list
 * file cannot be written. Each test prepares the obstacle, records the game folder's tree, runs
 * the add and expects the same tree afterwards. Clashes are judged by name without regard to case
 * and by content, and one message lists them together.
 */
#include "DownloadFixture.h"

#include "support/TestMain.h"

#include "holding/Texts.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

class ScenarioClashTest : public QObject
{
    Q_OBJECT

private slots:
    void aScenarioFileWithOtherBytesStopsTheAdd()
    {
        DownloadFixture f;
        // Lower case here, One.scn in the download: on Windows both are the same file. The message
        // gives the name as it is on disk.
        f.folder.writeFile("SCENARIO/one.scn", "another campaign's scenario");
        f.folder.writeFile("MAP/Pic.shp", "another campaign's picture");
        const QString download = f.downloadPath("Clash.zip");
        QVERIFY(writeArchive(download, "zip",
                             {{"Equip97.eqp", "set"},
                              {"One.scn", "this campaign's scenario"},
                              {"Two.scn", "new"},
                              {"Pic.shp", "this campaign's picture"}}));
        const auto before = treeOf(f.folder.fileSystemPath());

        QVERIFY(!f.add(download).added);
        QCOMPARE(treeOf(f.folder.fileSystemPath()), before);
        QCOMPARE(f.messages.messages,
                 QStringList{Texts::scenarioFilesClash("SCENARIO\\one.scn\nMAP\\Pic.shp")});
    }

    void twoScenarioFilesOfOneNameInTheDownloadClash()
    {
        DownloadFixture f;
        const QString download = f.downloadPath("Twice.zip");
        // The folders differ, but both files would land in SCENARIO under one name. The game
        // folder holds no such file, so the clash is found within the download itself.
        QVERIFY(writeArchive(download, "zip",
                             {{"A/One.scn", "first"}, {"B/one.scn", "second"}, {"A/x.cam", "c"}}));
        const auto before = treeOf(f.folder.fileSystemPath());
        QVERIFY(!f.add(download).added);
        QCOMPARE(treeOf(f.folder.fileSystemPath()), before);
        QCOMPARE(f.messages.messages, QStringList{Texts::scenarioFilesClash("SCENARIO\\one.scn")});
    }

    void aListFileThatCannotBeWrittenTakesEveryStepBack()
    {
        DownloadFixture f;
        const QString download = f.downloadPath("Blocked.zip");
        QVERIFY(writeArchive(download, "zip", {{"Equip97.eqp", "set"}, {"One.scn", "s"}}));
        // The list file's name is taken by a folder: it can be read at start, never written.
        QFile::remove(f.folder.fileSystemPath("Tavrin.txt"));
        QVERIFY(QDir().mkdir(f.folder.fileSystemPath("Tavrin.txt")));
        const auto before = treeOf(f.folder.fileSystemPath());

        QVERIFY(!f.add(download).added);
        QCOMPARE(treeOf(f.folder.fileSystemPath()), before);
        // Still the one record from the start: the new one is taken back in memory too, not just
        // on disk.
        QCOMPARE(f.holding.SlotCount, 12);
        QVERIFY(!f.messages.messages.isEmpty());
    }
};

TAVRIN_REGISTER_TEST(ScenarioClashTest)

#include "ScenarioClashTest.moc"
