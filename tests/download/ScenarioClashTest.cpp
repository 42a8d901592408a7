/*
 * Checks adds from downloads whose file names meet others, in another campaign, in the game folder
 * or within the archive itself, and adds that cannot write where they need to. Each test prepares
 * the game folder and an archive, calls add on its own DownloadFixture and looks at the files, the
 * record count and the messages. A refused add has to leave the game folder exactly as treeOf
 * found it just before the call, so the snapshot comes after all preparation.
 */
#include "DownloadFixture.h"

#include "support/TestMain.h"

#include "holding/Texts.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

using Entries = QList<QPair<QByteArray, QByteArray>>;

} // namespace

class ScenarioClashTest : public QObject
{
    Q_OBJECT

private slots:
    // Campaigns reuse file names; each keeps its own in its folder, and the game's stay as they
    // are.
    void campaignsWhoseFilesShareNamesBothAdd()
    {
        // The three scenario names differ only in case, so on a file system that ignores case they
        // would be one file if they shared a folder.
        DownloadFixture f;
        f.folder.writeFile("SCENARIO/one.scn", "the player's scenario");
        const QString first = f.downloadPath("Blitz 2008.zip");
        const QString second = f.downloadPath("MillerBlitz.zip");
        QVERIFY(writeArchive(first, "zip",
                             {{"Equip97.eqp", "first set"},
                              {"One.scn", "first scenario"},
                              {"Pic.shp", "first picture"}}));
        QVERIFY(writeArchive(second, "zip",
                             {{"Equip97.eqp", "second set"},
                              {"ONE.SCN", "second scenario"},
                              {"Pic.shp", "second picture"}}));
        QVERIFY(f.add(first).added);
        // On failure the messages shown are printed, as they hold the reason for the refusal.
        QVERIFY2(f.add(second).added, qPrintable(f.messages.messages.join('\n')));

        QCOMPARE(f.folder.readFile("Campaigns/Blitz 2008/SCENARIO/One.scn"), "first scenario");
        QCOMPARE(f.folder.readFile("Campaigns/MillerBlitz/SCENARIO/ONE.SCN"), "second scenario");
        QCOMPARE(f.folder.readFile("Campaigns/MillerBlitz/MAP/Pic.shp"), "second picture");
        QCOMPARE(f.folder.readFile("SCENARIO/one.scn"), "the player's scenario");
        // The player's file is alone in the game's SCENARIO folder, so neither add put a copy
        // there, not even under another spelling.
        QCOMPARE(f.filesIn("SCENARIO"), QStringList{"one.scn"});
    }

    void scenarioFilesOfOneNameInTheDownloadClash_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("message");
        // The two lie apart in the archive, but scenario files are gathered in the campaign's one
        // SCENARIO folder, where One.scn and one.scn would meet. As their bytes differ, neither
        // can stand for both. The x.cam entry has no rival and is not named in the message.
        QTest::newRow("in two folders, other bytes")
            << Entries{{"A/One.scn", "first"}, {"B/one.scn", "second"}, {"A/x.cam", "c"}}
            << Texts::downloadScenarioNamesClash("Twice.zip",
                                                 QDir::toNativeSeparators("A/One.scn\nB/one.scn"));
        QTest::newRow("in one folder, by case alone")
            << Entries{{"One.scn", "first"}, {"one.scn", "second"}}
            << Texts::downloadCaseOnlyPair("Twice.zip", "One.scn", "one.scn");
        // The file names differ here; it is the folders Set and SET that cannot both exist where
        // case is ignored. The message sets the folder first met against the entry that clashes
        // with it.
        QTest::newRow("folders by case alone")
            << Entries{{"Set/One.scn", "first"}, {"SET/Two.scn", "second"}}
            << Texts::downloadCaseOnlyPair("Twice.zip", "Set", "SET/Two.scn");
    }

    void scenarioFilesOfOneNameInTheDownloadClash()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, message);
        DownloadFixture f;
        const QString download = f.writeDownload("Twice.zip", storedZip(entries, true));
        const auto before = treeOf(f.folder.fileSystemPath());
        QVERIFY(!f.add(download).added);
        QCOMPARE(treeOf(f.folder.fileSystemPath()), before);
        // Exactly one message, so the refusal is neither silent nor told twice.
        QCOMPARE(f.messages.messages, QStringList{message});
    }

    // Equal bytes make the clash harmless: one copy in SCENARIO serves for both, and the add goes
    // through.
    void aScenarioFileTwiceWithTheSameBytesIsTakenOnce()
    {
        DownloadFixture f;
        const QString download = f.downloadPath("Again.zip");
        QVERIFY(
            writeArchive(download, "zip",
                         {{"Equip97.eqp", "set"}, {"A/One.scn", "same"}, {"B/One.scn", "same"}}));
        QVERIFY(f.add(download).added);
        QCOMPARE(f.filesIn("Campaigns/Again/SCENARIO"), QStringList{"One.scn"});
        // The second copy is not dropped; it stays in the folder it had in the archive.
        QVERIFY(f.folder.exists("Campaigns/Again/B/One.scn"));
        QCOMPARE(
            f.messages.messages,
            QStringList{Texts::campaignAdded(
                "Again", QDir::toNativeSeparators(f.folder.fileSystemPath("Campaigns/Again")), 1)});
    }

    // Campaigns as a link would put the campaign outside the game folder; as a file, nowhere.
    void aCampaignsFolderThatIsNoFolderStopsTheAdd_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("a link to a folder outside") << true;
        QTest::newRow("a file") << false;
    }

    void aCampaignsFolderThatIsNoFolderStopsTheAdd()
    {
        QFETCH(bool, link);
        DownloadFixture f;
        QTemporaryDir outside;
        const QString campaigns = f.folder.fileSystemPath("Campaigns");
        // Either way the name Campaigns is taken before the add, which then cannot make its own
        // folder there.
        if (link)
            QVERIFY(QFile::link(outside.path(), campaigns));
        else
            f.folder.writeFile("Campaigns", "a file");
        const QString download = f.downloadPath("Blitz.zip");
        QVERIFY(writeArchive(download, "zip", {{"Equip97.eqp", "set"}, {"One.scn", "s"}}));
        const auto before = treeOf(f.folder.fileSystemPath());

        QVERIFY(!f.add(download).added);
        QCOMPARE(treeOf(f.folder.fileSystemPath()), before);
        // Looked at separately, since a file written through the link would land here and not in
        // the game folder.
        QCOMPARE(QDir(outside.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
        // Two slots for an empty registry and ten for the one record the fixture starts with, so
        // no second record stayed.
        QCOMPARE(f.holding.SlotCount, 12);
        QCOMPARE(f.messages.messages.size(), 1);
        // The message ends with a reason that depends on the case. The text is built with an empty
        // reason and its last three characters are cut off, so that only the part before the
        // reason is compared.
        QVERIFY(f.messages.messages.constFirst().startsWith(
            Texts::downloadNotWritten(QDir::toNativeSeparators(campaigns), {}).chopped(3)));
    }

    // The archive itself is in order, so the add fails only at saving the list file, and whatever
    // it had placed by then has to be gone again.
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
        // Still the one record from the start: the new one must not stay in memory when it could
        // not be saved.
        QCOMPARE(f.holding.SlotCount, 12);
        QVERIFY(!f.messages.messages.isEmpty());
    }
};

TAVRIN_REGISTER_TEST(ScenarioClashTest)

#include "ScenarioClashTest.moc"
