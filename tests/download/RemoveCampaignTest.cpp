/*
 * Checks what removing a campaign deletes and what it keeps. The fixture adds two campaigns that
 * share a map; FindForRemoval then looks up a title and sorts the placed files into removable and
 * kept, and RemoveCampaign acts on that result. Files stay when another campaign uses them, when
 * their bytes have changed or when the note gives no usable hash. The tests also alter the note on
 * disk and block the list file, to show that neither leads to wrong deletions.
 */
#include "DownloadFixture.h"

#include "support/TestMain.h"

#include "download/CampaignManifest.h"
#include "download/RemoveCampaign.h"
#include "holding/Texts.h"
#include "platform/FileFingerprint.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// Two campaigns added from downloads, whose list file also holds "Old", registered by hand.
struct RemovalFixture : DownloadFixture
{
    // A failed check in a constructor would not stop the test that uses the fixture, so the
    // outcome goes into added and each test verifies it first.
    RemovalFixture()
    {
        // Taken before the adds, so the later comparison covers both the adds and the removal.
        stock = treeOf(folder.fileSystemPath("SSI"));
        const QString blitz = downloadPath("Blitz.zip");
        writeArchive(blitz, "zip",
                     {{"Equip97.eqp", "blitz set"},
                      {"One.scn", "blitz one"},
                      {"One.txt", "blitz one text"},
                      {"Shared.map", "a map both use"},
                      {"Pic.shp", "blitz picture"},
                      {"Readme.txt", "readme"}});
        const QString storm = downloadPath("Storm.zip");
        writeArchive(storm, "zip",
                     {{"Equip97.eqp", "storm set"}, {"Shared.map", "a map both use"}});
        // The order matters: Blitz comes first and places Shared.map, then Storm finds the same
        // bytes there and merely uses it. If the first add fails, the second is not tried.
        added = add(blitz).added && add(storm).added;
        // Drops the messages of the two adds, so the tests see just those of a removal.
        messages.messages.clear();
    }

    // Looks the campaign up again at each call, so edits a test made to the files beforehand are
    // taken into account.
    bool remove(const QString& title, bool alsoFiles)
    {
        return RemoveCampaign(holding, FindForRemoval(holding, title), alsoFiles);
    }

    bool added = false;
    QMap<QString, QByteArray> stock;
};

} // namespace

class RemoveCampaignTest : public QObject
{
    Q_OBJECT

private slots:
    void aCampaignWithoutANoteLeavesItsFiles()
    {
        RemovalFixture f;
        QVERIFY(f.added);
        const CampaignRemoval removal = FindForRemoval(f.holding, "Old");
        QVERIFY(removal.nameSlot >= 0);
        QVERIFY(!removal.fromDownload);
        const auto before = treeOf(f.folder.fileSystemPath());
        // Deleting files is asked for, but without a note there is no telling which files belong
        // to the campaign, so just its record goes.
        QVERIFY(RemoveCampaign(f.holding, removal, true));
        QVERIFY(!f.folder.listFileLines().contains("Old"));
        QVERIFY(f.folder.listFileLines().contains("Blitz"));
        auto after = treeOf(f.folder.fileSystemPath());
        // The list file is the one file meant to change; it is taken out of both trees before they
        // are compared.
        after.remove("Tavrin.txt");
        auto expected = before;
        expected.remove("Tavrin.txt");
        QCOMPARE(after, expected);
    }

    void aCampaignFromADownloadTakesWhatItPlaced()
    {
        RemovalFixture f;
        QVERIFY(f.added);
        const CampaignRemoval removal = FindForRemoval(f.holding, "Blitz");
        QVERIFY(removal.fromDownload);
        // The paths are relative to the game folder. The readme and the set are not listed: they
        // lie in Campaigns\Blitz, which goes as a whole.
        QCOMPARE(removal.removable,
                 (QStringList{"SCENARIO\\One.scn", "SCENARIO\\One.txt", "MAP\\Pic.shp"}));
        QCOMPARE(removal.kept, QStringList{"SCENARIO\\Shared.map"}); // Storm needs it too
        QVERIFY(RemoveCampaign(f.holding, removal, true));

        QVERIFY(!f.folder.exists("Campaigns/Blitz"));
        QCOMPARE(f.filesIn("SCENARIO"), QStringList{"Shared.map"});
        QCOMPARE(f.filesIn("MAP"), QStringList());
        QVERIFY(f.folder.exists("Campaigns/Storm"));
        QCOMPARE(treeOf(f.folder.fileSystemPath("SSI")), f.stock);
        QCOMPARE(f.folder.listFileLines().filter("Blitz"), QStringList());
        // Old and Storm remain, two records after the two leading slots.
        QCOMPARE(f.holding.SlotCount, 2 + 2 * slotsPerRecord);
        QCOMPARE(f.messages.messages, QStringList{Texts::removeKeepsFiles("SCENARIO\\Shared.map")});
    }

    void theListOnlyLeavesTheFiles()
    {
        RemovalFixture f;
        QVERIFY(f.added);
        const auto before = treeOf(f.folder.fileSystemPath("SCENARIO"));
        // With false the record alone goes; the campaign's folder and its placed files stay.
        QVERIFY(f.remove("Blitz", false));
        QVERIFY(f.folder.exists("Campaigns/Blitz/Equip97.eqp"));
        QCOMPARE(treeOf(f.folder.fileSystemPath("SCENARIO")), before);
        QCOMPARE(f.folder.listFileLines().filter("Blitz"), QStringList());
    }

    void aPlacedFileChangedSinceIsKept()
    {
        RemovalFixture f;
        QVERIFY(f.added);
        // The new bytes no longer match the hash in the note, so the file counts as the player's
        // own.
        f.folder.writeFile("SCENARIO/One.scn", "edited by the player");
        QVERIFY(f.remove("Blitz", true));
        QCOMPARE(f.folder.readFile("SCENARIO/One.scn"), QByteArray("edited by the player"));
        QVERIFY(!f.folder.exists("SCENARIO/One.txt"));
        QCOMPARE(f.messages.messages,
                 QStringList{Texts::removeKeepsFiles("SCENARIO\\One.scn\nSCENARIO\\Shared.map")});
    }

    void theLastCampaignThatNeedsAFileTakesItOnlyIfItPlacedIt()
    {
        RemovalFixture f;
        QVERIFY(f.added);
        QVERIFY(f.remove("Blitz", true));
        // Storm found the map there already: it used it, it did not place it.
        QVERIFY(f.remove("Storm", true));
        // The first removal kept the map for Storm and the second because Storm's note does not
        // list it as placed, so it stays although no campaign needs it any more.
        QCOMPARE(f.filesIn("SCENARIO"), QStringList{"Shared.map"});
        QVERIFY(!f.folder.exists("Campaigns/Storm"));
    }

    void aForgedNoteNamesNothingOutsideScenarioAndMap()
    {
        RemovalFixture f;
        QVERIFY(f.added);
        // The real hash of the stock file, so the hash check would agree and the path alone has to
        // rule the entry out.
        const std::optional<quint64> digest =
            contentHashOfFile(f.folder.fileSystemPath("SSI/Equip97.eqp"), 1 << 20);
        QVERIFY(digest);
        // The first path lies openly outside the two folders; the second begins with SCENARIO but
        // resolves to SSI\Equip97.eqp, so comparing the start of the path would not be enough.
        f.folder.writeFile("Campaigns/Blitz/Tavrin-added.txt",
                           manifestBytes({"Blitz",
                                          {{"SSI\\Equip97.eqp", digest},
                                           {"SCENARIO\\..\\SSI\\Equip97.eqp", digest}},
                                          {}}));
        const CampaignRemoval removal = FindForRemoval(f.holding, "Blitz");
        QCOMPARE(removal.removable, QStringList());
        QVERIFY(RemoveCampaign(f.holding, removal, true));
        QCOMPARE(treeOf(f.folder.fileSystemPath("SSI")), f.stock);
    }

    // A note as earlier builds wrote it is still read, and its hashes still checked; a file
    // whose hash cannot be read from the note is kept.
    void aNoteOfAnEarlierAddStillTakesItsFiles()
    {
        RemovalFixture f;
        QVERIFY(f.added);
        // Each placed line holds a hash of 16 hex digits, a space and the path. The first must
        // match the content the fixture gave One.scn, so changing that text calls for a new hash
        // here. The letter z is no hex digit, which makes the second unreadable.
        f.folder.writeFile("Campaigns/Blitz/Tavrin-added.txt",
                           "Tavrin added this campaign from a download and placed these files for "
                           "it.\r\ntitle=Blitz\r\nplaced=b851cb4acbde7133 SCENARIO\\One.scn\r\n"
                           "placed=zzzzzzzzzzzzzzzz SCENARIO\\One.txt\r\n");
        const CampaignRemoval removal = FindForRemoval(f.holding, "Blitz");
        QVERIFY(removal.fromDownload);
        QCOMPARE(removal.removable, QStringList{"SCENARIO\\One.scn"});
        QCOMPARE(removal.kept, QStringList{"SCENARIO\\One.txt"});
    }

    void aListFileThatCannotBeWrittenRemovesNothing()
    {
        RemovalFixture f;
        QVERIFY(f.added);
        const CampaignRemoval removal = FindForRemoval(f.holding, "Blitz");
        // A folder in place of the list file makes writing it fail. The lookup is done before, and
        // the tree is recorded after the swap.
        QFile::remove(f.folder.fileSystemPath("Tavrin.txt"));
        QVERIFY(QDir().mkdir(f.folder.fileSystemPath("Tavrin.txt")));
        const auto before = treeOf(f.folder.fileSystemPath());
        QVERIFY(!RemoveCampaign(f.holding, removal, true));
        QCOMPARE(treeOf(f.folder.fileSystemPath()), before);
        // The record has to survive in memory as well, or the program would show a list that
        // differs from the files.
        QCOMPARE(f.holding.Slots(removal.nameSlot), QStringLiteral("Blitz"));
    }
};

TAVRIN_REGISTER_TEST(RemoveCampaignTest)

#include "RemoveCampaignTest.moc"
