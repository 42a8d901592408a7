/*
 * Checks what removing a campaign takes from the list file and from the disk. Tests build a
 * RemovalFixture, look the record up with FindForRemoval and pass the CampaignRemoval it returns
 * to RemoveCampaign, either directly or through the fixture's remove. They then compare treeOf
 * snapshots from before and after, the lines of the list file and the messages shown. Files may go
 * only for a campaign whose folder holds the note of its add, and only when the caller asks for
 * it. Snapshots have to be taken after a test's own edits and before the removal, or those edits
 * would count as its doing.
 */
#include "DownloadFixture.h"

#include "support/TestMain.h"

#include "download/CampaignManifest.h"
#include "download/NoteDigest.h"
#include "download/RemoveCampaign.h"
#include "holding/Texts.h"
#include "platform/files/FileFingerprint.h"
#include "platform/text/OwnFileNames.h"
#include "registry/SaveAndReload.h"
#include "registry/StoreRecords.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// Two campaigns added from downloads, whose list file also holds "Old", registered by hand.
struct RemovalFixture : DownloadFixture
{
    // A QVERIFY in here would only leave the constructor and let the test run on, so the outcome
    // goes into added for the test to check.
    RemovalFixture()
    {
        // Taken before the first add, so that a test can show that neither adding nor removing
        // touched the game's own set.
        stock = treeOf(folder.fileSystemPath("SSI"));
        const QString blitz = downloadPath("Blitz.zip");
        // The entries cover the different places files end up in: the tests look for Equip97.eqp
        // and Names.txt directly in Campaigns/Blitz, One.scn under SCENARIO, Pic.shp under MAP and
        // Readme.txt still under Docs.
        writeArchive(blitz, "zip",
                     {{"Equip97.eqp", "blitz set"},
                      {"Names.txt", "blitz names"},
                      {"One.scn", "blitz one"},
                      {"One.txt", "blitz one text"},
                      {"Pic.shp", "blitz picture"},
                      {"Docs/Readme.txt", "readme"}});
        const QString storm = downloadPath("Storm.zip");
        writeArchive(storm, "zip", {{"Equip97.eqp", "storm set"}, {"One.scn", "storm one"}});
        // Storm is tried only if Blitz was added, so added is true only when both are there.
        added = add(blitz).added && add(storm).added;
        // A successful add shows a message too; without this the tests that compare the whole
        // message list would find those of the adds.
        messages.messages.clear();
    }

    // Looks the title up at the time of the call, so it also works after an earlier removal has
    // changed the store.
    bool remove(const QString& title, bool alsoFiles)
    {
        return RemoveCampaign(holding, FindForRemoval(holding, title), alsoFiles);
    }

    // Appends a record at the end of the store, title first and then the file paths, and returns
    // whether the save worked. It writes no campaign note, which is what sets such a record apart
    // from an added one.
    bool registerByHand(const QString& title, const QStringList& files)
    {
        InsertRecord(holding, holding.SlotCount, QStringList{title} + files);
        return SaveStoreChange(holding);
    }

    // Native separators, because the expected messages are compared character by character with
    // those shown.
    QString blitzFile(const QString& relative) const
    {
        return QDir::toNativeSeparators(folder.fileSystemPath("Campaigns/Blitz/" + relative));
    }

    bool added = false;
    // The SSI folder before the adds, file contents by relative path.
    QMap<QString, QByteArray> stock;
};

} // namespace

// Every test function makes its own fixture, so none depends on what another removed.
class RemoveCampaignTest : public QObject
{
    Q_OBJECT

private slots:
    void aCampaignWithoutANoteLeavesItsFiles()
    {
        RemovalFixture f;
        QVERIFY(f.added);
        const CampaignRemoval removal = FindForRemoval(f.holding, "Old");
        // Shows that the record was found, so that the false below comes from the missing note and
        // not from an unknown title.
        QVERIFY(removal.nameSlot >= 0);
        QVERIFY(!removal.fromDownload);
        const auto before = treeOf(f.folder.fileSystemPath());
        QVERIFY(RemoveCampaign(f.holding, removal, true));
        QVERIFY(!f.folder.listFileLines().contains("Old"));
        QVERIFY(f.folder.listFileLines().contains("Blitz"));
        auto after = treeOf(f.folder.fileSystemPath());
        // The list file is meant to change, so it is left out of both snapshots; everything else
        // has to match byte for byte.
        after.remove("Tavrin.txt");
        auto expected = before;
        expected.remove("Tavrin.txt");
        QCOMPARE(after, expected);
    }

    void aCampaignFromADownloadTakesItsFolder()
    {
        RemovalFixture f;
        QVERIFY(f.added);
        const auto storm = treeOf(f.folder.fileSystemPath("Campaigns/Storm"));
        const CampaignRemoval removal = FindForRemoval(f.holding, "Blitz");
        QVERIFY(removal.fromDownload);
        QCOMPARE(QDir::fromNativeSeparators(removal.folder),
                 f.folder.fileSystemPath("Campaigns/Blitz"));
        // Blitz.zip has six files and all six may go. The note is not counted among them, yet it
        // has to go as well for the folder to vanish below.
        QCOMPARE(removal.removable.size(), 6);
        QCOMPARE(removal.kept, QStringList());
        QVERIFY(RemoveCampaign(f.holding, removal, true));

        QVERIFY(!f.folder.exists("Campaigns/Blitz"));
        QCOMPARE(treeOf(f.folder.fileSystemPath("Campaigns/Storm")), storm);
        QCOMPARE(treeOf(f.folder.fileSystemPath("SSI")), f.stock);
        QCOMPARE(f.folder.listFileLines().filter("Blitz"), QStringList());
        // An empty registry counts 2 slots. Old, Blitz and Storm make three records; with Blitz
        // gone two are left, which at ten slots a record is 22.
        QCOMPARE(f.holding.SlotCount, 2 + 2 * slotsPerRecord);
        // A journal left behind would mean that a finished removal still looks unfinished.
        QVERIFY(!f.folder.exists(ownNames::removalJournal()));
        QCOMPARE(f.messages.messages, QStringList());
    }

    // Blitz does come from a download, so here it is the false argument alone that keeps its
    // folder, note included.
    void theListOnlyLeavesTheFiles()
    {
        RemovalFixture f;
        QVERIFY(f.added);
        const auto before = treeOf(f.folder.fileSystemPath("Campaigns"));
        QVERIFY(f.remove("Blitz", false));
        QCOMPARE(treeOf(f.folder.fileSystemPath("Campaigns")), before);
        QCOMPARE(f.folder.listFileLines().filter("Blitz"), QStringList());
    }

    // Only what the add put there, still as it was put, goes; each kept file is named with why.
    void filesThatAreNoLongerTheAddsStay()
    {
        RemovalFixture f;
        QVERIFY(f.added);
        f.folder.writeFile("Campaigns/Blitz/SCENARIO/One.scn", "edited by the player");
        // The add never put this file there, so it stays without being named in the message: the
        // kept list below leaves it out.
        f.folder.writeFile("Campaigns/Blitz/Docs/Mine.txt", "the player's own");
        // A campaign registered by hand with a file of Blitz's folder.
        QVERIFY(f.registerByHand("Mine", {f.folder.pathText("Campaigns/Blitz/Names.txt")}));
        // A link where the add put a folder, to a folder outside the game folder that holds a
        // file of the same name and bytes.
        QStringList kept{Texts::keptAsUsed(f.blitzFile("Names.txt")),
                         Texts::keptAsChanged(f.blitzFile("SCENARIO/One.scn"))};
        QTemporaryDir outside;
#ifndef Q_OS_WIN // where a link to a folder is a shortcut file, not a folder
        QFile picture(outside.filePath("Pic.shp"));
        QVERIFY(picture.open(QIODevice::WriteOnly) && picture.write("blitz picture") > 0);
        picture.close();
        const QString maps = f.folder.fileSystemPath("Campaigns/Blitz/MAP");
        // The real folder has to go first, since QFile::link fails when the name is already taken.
        QVERIFY(QDir(maps).removeRecursively());
        QVERIFY(QFile::link(outside.path(), maps));
        // Name and bytes both match what the add placed, so only noticing the link on the way
        // keeps the outside file from being deleted.
        kept.append(Texts::keptAsLink(f.blitzFile("MAP/Pic.shp")));
#endif
        const auto outsideBefore = treeOf(outside.path());

        QVERIFY(f.remove("Blitz", true));
        QCOMPARE(treeOf(outside.path()), outsideBefore);
        QCOMPARE(f.folder.readFile("Campaigns/Blitz/SCENARIO/One.scn"), "edited by the player");
        QCOMPARE(f.folder.readFile("Campaigns/Blitz/Docs/Mine.txt"), "the player's own");
        QCOMPARE(f.folder.readFile("Campaigns/Blitz/Names.txt"), "blitz names");
        // One kept file does not hold back the others: what is unchanged still goes, and so does
        // the note.
        QVERIFY(!f.folder.exists("Campaigns/Blitz/Equip97.eqp"));
        QVERIFY(!f.folder.exists("Campaigns/Blitz/SCENARIO/One.txt"));
        QVERIFY(!f.folder.exists("Campaigns/Blitz/Docs/Readme.txt"));
        QVERIFY(!f.folder.exists("Campaigns/Blitz/" + ownNames::campaignNote()));
        // One message names all kept files, one a line, in the order of this list.
        QCOMPARE(f.messages.messages, QStringList{Texts::removeKeepsFiles(kept.join('\n'))});
    }

    // The folder is the one the record's files lie in, never one found by a title taken again.
    void aRenamedCampaignsFolderIsNotTakenForAnotherOfItsOldTitle_data()
    {
        QTest::addColumn<QStringList>("handFiles");
        QTest::newRow("a campaign without files") << QStringList();
        // Only the path is recorded; the test creates no such file.
        QTest::newRow("a campaign with files elsewhere") << QStringList{"Hand/Equip97.eqp"};
    }

    void aRenamedCampaignsFolderIsNotTakenForAnotherOfItsOldTitle()
    {
        QFETCH(QStringList, handFiles);
        RemovalFixture f;
        QVERIFY(f.added);
        const SlotIndex blitz = findRecord(f.holding.Slots, "Blitz", f.holding.SlotCount);
        // Renames the record in the store alone. Its folder is still Campaigns/Blitz, so title and
        // folder name no longer agree, and the old title is free for the record added next.
        f.holding.Slots.set(blitz, "Blitz 1940");
        QStringList paths;
        for (const QString& file : handFiles)
            paths.append(f.folder.pathText(file));
        QVERIFY(f.registerByHand("Blitz", paths));
        const auto before = treeOf(f.folder.fileSystemPath("Campaigns"));

        const CampaignRemoval removal = FindForRemoval(f.holding, "Blitz");
        // Campaigns/Blitz exists and holds a note, but it belongs to the renamed record, so a
        // match by title would be wrong here.
        QVERIFY(!removal.fromDownload);
        QVERIFY(RemoveCampaign(f.holding, removal, true));
        QCOMPARE(treeOf(f.folder.fileSystemPath("Campaigns")), before);
        // The renamed one still goes with its files.
        QVERIFY(f.remove("Blitz 1940", true));
        QVERIFY(!f.folder.exists("Campaigns/Blitz"));
    }

    // A campaign registered by hand with a file of an added one's folder is not that campaign.
    void aHandCampaignWithAFileOfAnAddedOneTakesNothingOfIt()
    {
        RemovalFixture f;
        QVERIFY(f.added);
        QVERIFY(f.registerByHand("Mine", {f.folder.pathText("Campaigns/Blitz/Names.txt")}));
        const auto before = treeOf(f.folder.fileSystemPath("Campaigns"));
        const CampaignRemoval removal = FindForRemoval(f.holding, "Mine");
        QVERIFY(!removal.fromDownload);
        QVERIFY(RemoveCampaign(f.holding, removal, true));
        QCOMPARE(treeOf(f.folder.fileSystemPath("Campaigns")), before);
        // Removing Mine must leave Blitz recognisable as a download, with its note and files still
        // usable for its own removal.
        QVERIFY(FindForRemoval(f.holding, "Blitz").fromDownload);
    }

    // A note edited to name a file outside its folder is not followed at all.
    void aNoteThatNamesAnythingOutsideIsNotFollowed_data()
    {
        QTest::addColumn<QByteArray>("line");
        // From Campaigns/Blitz the two steps up lead to the game folder, so this names the real
        // SSI/Equip97.eqp, whose digest replaces %1. The bytes therefore match, and only the path
        // can be the reason to refuse.
        QTest::newRow("up out of the folder") << QByteArray("file=%1 ..\\..\\SSI\\Equip97.eqp");
        QTest::newRow("a drive") << QByteArray("file=%1 C:\\Games\\SSI\\Equip97.eqp");
        QTest::newRow("a game folder file") << QByteArray("placed=%1 SCENARIO\\Equip97.eqp");
    }

    void aNoteThatNamesAnythingOutsideIsNotFollowed()
    {
        QFETCH(QByteArray, line);
        RemovalFixture f;
        QVERIFY(f.added);
        // Gives the last row a file that exists and has the digest written into the note, so that
        // it is not spared merely for being absent or different.
        f.folder.writeFile("SCENARIO/Equip97.eqp", f.folder.readFile("SSI/Equip97.eqp"));
        const QString notePath = "Campaigns/Blitz/" + ownNames::campaignNote();
        CampaignManifest note;
        QVERIFY(readManifest(f.folder.fileSystemPath(notePath), note));
        const std::optional<quint64> digest =
            contentHashOfFile(f.folder.fileSystemPath("SSI/Equip97.eqp"), 1 << 20);
        QVERIFY(digest);
        // The note's own lines are kept and one is added, so the rest of it is still valid when
        // the removal reads it.
        f.folder.writeFile(notePath, manifestBytes(note) +
                                         QByteArray(line).replace("%1", digestText(digest)) +
                                         "\r\n");
        const auto before = treeOf(f.folder.fileSystemPath());

        // The removal still succeeds, as the record goes; but one bad line rules out the whole
        // note, so even the files it names rightly stay.
        QVERIFY(f.remove("Blitz", true));
        auto after = treeOf(f.folder.fileSystemPath());
        after.remove("Tavrin.txt");
        auto expected = before;
        expected.remove("Tavrin.txt");
        QCOMPARE(after, expected);
        QCOMPARE(f.messages.messages, QStringList{Texts::noteNotFollowed(QDir::toNativeSeparators(
                                          f.folder.fileSystemPath(notePath)))});
    }

    // Two adds of one download are two campaigns of their own: removing both leaves nothing.
    void twoAddsOfOneDownloadBothGoWhole()
    {
        RemovalFixture f;
        QVERIFY(f.added);
        // The title is taken by now, so this one is registered as "Blitz (2)" with a folder of its
        // own.
        QVERIFY(f.add(f.downloadPath("Blitz.zip")).added);
        f.messages.messages.clear();
        QVERIFY(f.remove("Blitz", true));
        QVERIFY(f.remove("Blitz (2)", true));
        QCOMPARE(QDir(f.folder.fileSystemPath("Campaigns"))
                     .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{"Storm"});
        QCOMPARE(f.messages.messages, QStringList());
    }

    void aListFileThatCannotBeWrittenRemovesNothing()
    {
        RemovalFixture f;
        QVERIFY(f.added);
        const CampaignRemoval removal = FindForRemoval(f.holding, "Blitz");
        QFile::remove(f.folder.fileSystemPath("Tavrin.txt"));
        // A folder under the list file's name makes the save fail whatever rights the user has.
        QVERIFY(QDir().mkdir(f.folder.fileSystemPath("Tavrin.txt")));
        const auto before = treeOf(f.folder.fileSystemPath());
        QVERIFY(!RemoveCampaign(f.holding, removal, true));
        QCOMPARE(treeOf(f.folder.fileSystemPath()), before);
        // The record is back in the same slot, so the store agrees with the files that stayed.
        QCOMPARE(f.holding.Slots(removal.nameSlot), QStringLiteral("Blitz"));
    }
};

TAVRIN_REGISTER_TEST(RemoveCampaignTest)

#include "RemoveCampaignTest.moc"
