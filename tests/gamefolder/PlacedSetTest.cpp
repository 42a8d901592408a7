/*
 * Checks that Start puts one campaign's SCENARIO and MAP files into the game's own folders and
 * that this can be undone. Placing moves a player's file of the same name to Tavrin-kept and
 * writes Tavrin-placed.txt; TakeOutPlacedSet, the next start of the program or the next Start
 * follows that note backwards. Many tests take a snapshot of the tree, start a campaign, take it
 * out and compare, so the game's and the player's files have to be written before the snapshot.
 * Failures appear in the recorded messages or in CurrentText, depending on which entry point ran.
 */
#include "PlacementFixture.h"
#include "support/TestMain.h"

#include "gamefolder/InstallCampaign.h"
#include "gamefolder/LoadAtStartup.h"
#include "gamefolder/PlacedSet.h"
#include "holding/RecordLayout.h"
#include "holding/Texts.h"
#include "platform/files/ContentHash.h"

#include <QCollator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// The set of one campaign, named after its number: what the game lists is its .cam.
QStringList numberedSet(int number)
{
    // Padded to two digits: 4 gives Camp04.cam and c04info.txt, 13 gives Camp13.cam and
    // c13info.txt. Taking the last two characters of the name relies on numbers below 100.
    const QString name = QStringLiteral("Camp%1").arg(number, 2, 10, QLatin1Char('0'));
    return {"SCENARIO/" + name + ".cam", "SCENARIO/" + name + "01.scn",
            "SCENARIO/" + name + "01.map", "SCENARIO/c" + name.right(2) + "info.txt",
            "MAP/" + name + ".shp"};
}

// By character code, capitals first, the SCENARIO files sort as BLITZ01.SCN, Blitz.cam,
// b01info.txt. The test of a placement that fails part-way counts on b01info.txt coming last, so
// renaming a file here can undo what that test shows.
const QStringList blitzSet{"SCENARIO/Blitz.cam", "SCENARIO/BLITZ01.SCN", "SCENARIO/b01info.txt",
                           "MAP/Blitz.shp"};

// The first eight .cam files of a folder in the order the game's campaign list shows them.
QStringList firstEightCampaigns(const QStringList& names)
{
    QStringList campaigns = names.filter(
        QRegularExpression(QStringLiteral("\\.cam$"), QRegularExpression::CaseInsensitiveOption));
    QCollator order(QLocale::c());
    order.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(campaigns.begin(), campaigns.end(), order);
    return campaigns.mid(0, 8);
}

// Runs the install for a single title. The names list is rebuilt with that one entry so the
// selection cannot hit another, and a failure is left in CurrentText, which the callers check for
// being empty.
void start(PlacementFixture& f, const QString& title)
{
    f.namesList.items.clear();
    f.namesList.addItem(title);
    f.namesList.select(title);
    InstallCampaign(f.holding);
}

// Leaves a file named case in the game folder, so it has to run before any listing that is
// compared later.
bool caseSensitiveFileSystem(PlacementFixture& f)
{
    f.folder.writeFile("case", {});
    return !f.folder.exists("CASE");
}

} // namespace

class PlacedSetTest : public QObject
{
    Q_OBJECT

private slots:
    void ofTwentyAddedCampaignsScenarioHoldsThePickedOneOnly()
    {
        PlacementFixture f;
        f.writeGameFiles({"SCENARIO/Afrika.cam", "SCENARIO/Allied.cam", "SCENARIO/Axis.cam",
                          "SCENARIO/Barbarossa.cam", "SCENARIO/Bulge.cam", "SCENARIO/Poland.scn",
                          "SCENARIO/Poland.map", "MAP/Poland.shp"});
        const QStringList gameScenario = f.namesIn("SCENARIO");
        const QMap<QString, QByteArray> before = f.placementTree();
        QList<RecordItems> records;
        for (int number = 1; number <= 20; ++number) {
            const QString folderName = QStringLiteral("Campaign %1").arg(number);
            records.append(
                {folderName, {f.addCampaign(folderName, folderName, numberedSet(number))}});
        }
        f.registerRecords(records);

        RunStartSequenceFor(f.holding, "Campaign 13");
        QCOMPARE(f.messages.messages, QStringList{});
        QCOMPARE(f.programEnd.ends, 1);
        QVERIFY(!f.folder.standInRecord().isEmpty());
        QStringList expected = gameScenario;
        for (const QString& file : numberedSet(13)) {
            QCOMPARE(f.folder.readFile(file), PlacementFixture::bytesOf("Campaign 13", file));
            // mid(9) cuts off SCENARIO/, nine characters. Four of the set's five files are added
            // this way; the fifth lies in MAP and is checked on its own.
            if (file.startsWith("SCENARIO/"))
                expected.append(file.mid(9));
        }
        expected.sort();
        QStringList scenario = f.namesIn("SCENARIO");
        scenario.sort();
        QCOMPARE(scenario, expected);
        QCOMPARE(f.namesIn("MAP"), (QStringList{"Camp13.shp", "Poland.shp"}));
        // With five .cam files of the game's own, Camp13.cam alone comes sixth. Were all twenty
        // sets in SCENARIO it would come eighteenth, past the eight shown.
        QVERIFY(firstEightCampaigns(scenario).contains("Camp13.cam"));

        // The next start takes it out; another campaign then stands alone in its place.
        LoadAtStartup(f.holding);
        QCOMPARE(f.messages.messages, QStringList{});
        QCOMPARE(f.placementTree(), before);
        start(f, "Campaign 4");
        QCOMPARE(f.holding.CurrentText, QString());
        QVERIFY(f.namesIn("SCENARIO").contains("Camp04.cam"));
        QVERIFY(!f.namesIn("SCENARIO").contains("Camp13.cam"));
    }

    void campaignsWithTheSameFileNamesEachPlaceTheirOwn()
    {
        PlacementFixture f;
        f.registerRecords(
            {{"Blitz 2008", {f.addCampaign("Blitz 2008", "Blitz 2008", blitzSet)}},
             {"MillerBlitz+", {f.addCampaign("MillerBlitz", "MillerBlitz+", blitzSet)}}});
        const QMap<QString, QByteArray> before = f.placementTree();
        // Started one after another with no start of Tavrin between (as after a take-out that
        // failed at start-up): each Start takes the set before it out first.
        for (const QString campaign : {"MillerBlitz+", "Blitz 2008", "MillerBlitz+"}) {
            start(f, campaign);
            QCOMPARE(f.holding.CurrentText, QString());
            // The content depends on the folder name, and the folder of MillerBlitz+ lacks the
            // plus.
            const QString folderName = QString(campaign).remove('+');
            for (const QString& file : blitzSet)
                QCOMPARE(f.folder.readFile(file), PlacementFixture::bytesOf(folderName, file));
        }
        // One take-out after three starts has to give back the first state. If a Start had taken
        // the files of the set before it for the player's, they would now come back from the kept
        // folder.
        QVERIFY(TakeOutPlacedSet(f.holding));
        QCOMPARE(f.messages.messages, QStringList{});
        QCOMPARE(f.placementTree(), before);
    }

    void playersFileOfTheSameNameIsKeptAndComesBack_data()
    {
        QTest::addColumn<QString>("playersFile");
        QTest::addColumn<QString>("earlierKept"); // waiting in the kept folder already
        QTest::addColumn<QString>("keptAs");
        QTest::newRow("the game's own campaign") << "SCENARIO/Blitz.cam"
                                                 << ""
                                                 << "Tavrin-kept/SCENARIO/Blitz.cam";
        QTest::newRow("a map picture") << "MAP/Blitz.shp"
                                       << ""
                                       << "Tavrin-kept/MAP/Blitz.shp";
        // The set's own file is BLITZ01.SCN. Where the file system tells case apart the two could
        // lie side by side, so the clash has to be found by comparing names without case.
        QTest::newRow("its name in another case") << "SCENARIO/blitz01.scn"
                                                  << ""
                                                  << "Tavrin-kept/SCENARIO/blitz01.scn";
        // The kept name is taken by an earlier file, so the player's gets a number before its
        // ending and the earlier one is not overwritten.
        QTest::newRow("the kept folder holds its name") << "SCENARIO/Blitz.cam"
                                                        << "Tavrin-kept/SCENARIO/Blitz.cam"
                                                        << "Tavrin-kept/SCENARIO/Blitz (2).cam";
    }

    void playersFileOfTheSameNameIsKeptAndComesBack()
    {
        QFETCH(QString, playersFile);
        QFETCH(QString, earlierKept);
        QFETCH(QString, keptAs);
        PlacementFixture f;
        f.folder.writeFile(playersFile, "the player's");
        if (!earlierKept.isEmpty())
            f.folder.writeFile(earlierKept, "kept at an earlier start");
        f.registerRecords({{"Blitz", {f.addCampaign("Blitz", "Blitz", blitzSet)}}});
        const QMap<QString, QByteArray> before = f.placementTree();

        start(f, "Blitz");
        QCOMPARE(f.holding.CurrentText, QString());
        QCOMPARE(f.folder.readFile(keptAs), QByteArray("the player's"));
        const QString folder = playersFile.section('/', 0, 0);
        for (const QString& file : blitzSet)
            QCOMPARE(f.folder.readFile(file), PlacementFixture::bytesOf("Blitz", file));
        // One file of each name, as the game reads names.
        QStringList lowerNames;
        for (const QString& name : f.namesIn(folder))
            lowerNames.append(name.toLower());
        // removeDuplicates returns how many entries it took out. Had blitz01.scn stayed next to
        // BLITZ01.SCN, that would be 1.
        QCOMPARE(lowerNames.removeDuplicates(), qsizetype(0));

        QVERIFY(TakeOutPlacedSet(f.holding));
        QCOMPARE(f.messages.messages, QStringList{});
        // The snapshot includes the player's file under its first name, so even Blitz (2).cam has
        // to return as Blitz.cam, with the earlier kept file still there.
        QCOMPARE(f.placementTree(), before);
    }

    void placedFileThatWasChangedIsLeftAndNamed_data()
    {
        QTest::addColumn<bool>("byLink");
        QTest::newRow("edited") << false;
#ifdef Q_OS_UNIX
        QTest::newRow("replaced by a link to the same bytes") << true;
#endif
    }

    void placedFileThatWasChangedIsLeftAndNamed()
    {
        QFETCH(bool, byLink);
        PlacementFixture f;
        f.folder.writeFile("SCENARIO/Blitz.cam", "the player's");
        f.registerRecords({{"Blitz", {f.addCampaign("Blitz", "Blitz", blitzSet)}}});
        start(f, "Blitz");
        QCOMPARE(f.holding.CurrentText, QString());

        const QString changed = f.folder.fileSystemPath("SCENARIO/Blitz.cam");
        const QByteArray placedBytes = f.folder.readFile("SCENARIO/Blitz.cam");
        QByteArray changedBytes = "edited by the player";
        if (byLink) {
            // The link's file lies outside the game's folders and must outlive the take-out.
            f.folder.writeFile("Outside/Blitz.cam", placedBytes);
            QVERIFY(QFile::remove(changed));
            QVERIFY(QFile::link(f.folder.fileSystemPath("Outside/Blitz.cam"), changed));
            // Read through the link, the content is just what was placed, so comparing bytes
            // cannot reveal the change: the take-out has to notice the link itself.
            changedBytes = placedBytes;
        } else {
            f.folder.writeFile("SCENARIO/Blitz.cam", changedBytes);
        }

        // A changed file does not make the take-out fail: it returns true and reports the file in
        // a message.
        QVERIFY(TakeOutPlacedSet(f.holding));
        QCOMPARE(f.messages.messages,
                 QStringList{Texts::placedFilesChanged(f.shownPath("SCENARIO/Blitz.cam"),
                                                       f.shownPath("Tavrin-kept"))});
        QCOMPARE(f.folder.readFile("SCENARIO/Blitz.cam"), changedBytes);
        QCOMPARE(QFileInfo(changed).isSymLink(), byLink);
        if (byLink)
            QCOMPARE(f.folder.readFile("Outside/Blitz.cam"), placedBytes);
        // The player's own file cannot go back while the edited one holds its name, so it stays in
        // the kept folder, which the message names.
        QCOMPARE(f.folder.readFile("Tavrin-kept/SCENARIO/Blitz.cam"), QByteArray("the player's"));
        QCOMPARE(f.namesIn("SCENARIO"), QStringList{"Blitz.cam"});
        QCOMPARE(f.namesIn("MAP"), QStringList{});
        // The note goes even though a file stayed, so a later start no longer treats Blitz.cam as
        // placed.
        QVERIFY(!f.folder.exists("Tavrin-placed.txt"));
    }

    void foldersAreFoundWithoutRegardToCase_data()
    {
        QTest::addColumn<QString>("gameScenario");
        QTest::addColumn<QString>("gameMap");
        QTest::addColumn<QString>("campaigns");
        QTest::addColumn<QString>("campaignScenario");
        QTest::addColumn<QString>("campaignMap");
        QTest::newRow("the game's") << "scenario"
                                    << "Map"
                                    << "Campaigns"
                                    << "SCENARIO"
                                    << "MAP";
        QTest::newRow("the campaign's") << "SCENARIO"
                                        << "MAP"
                                        << "campaigns"
                                        << "Scenario"
                                        << "map";
    }

    void foldersAreFoundWithoutRegardToCase()
    {
        QFETCH(QString, gameScenario);
        QFETCH(QString, gameMap);
        QFETCH(QString, campaigns);
        QFETCH(QString, campaignScenario);
        QFETCH(QString, campaignMap);
        PlacementFixture f;
        // On a file system without case any spelling opens the folder, and the test would pass
        // whatever the code did.
        if (!caseSensitiveFileSystem(f))
            QSKIP("The file system ignores case itself.");
        f.writeGameFiles({gameScenario + "/Poland.cam", gameMap + "/Poland.shp"});
        const QStringList set{campaignScenario + "/Blitz.cam", campaignMap + "/Blitz.shp"};
        f.registerRecords({{"Blitz", {f.addCampaign("Blitz", "Blitz", set, campaigns)}}});
        const QStringList gameFolders = f.namesIn({});

        start(f, "Blitz");
        QCOMPARE(f.holding.CurrentText, QString());
        QCOMPARE(f.folder.readFile(gameScenario + "/Blitz.cam"),
                 PlacementFixture::bytesOf("Blitz", set[0]));
        QCOMPARE(f.folder.readFile(gameMap + "/Blitz.shp"),
                 PlacementFixture::bytesOf("Blitz", set[1]));
        QStringList afterStart = f.namesIn({});
        QVERIFY(afterStart.removeOne("Tavrin-placed.txt"));
        // The kept folder is expected after a start even though no player's file was in the way.
        // These two removals are verified; the install's note may be absent, so its removal is
        // not.
        QVERIFY(afterStart.removeOne("Tavrin-kept"));
        afterStart.removeOne("Tavrin-installed.txt"); // the install's own note, not the set's
        // A second folder made under the campaign's spelling, SCENARIO beside scenario, would show
        // here as an extra name.
        QCOMPARE(afterStart, gameFolders);

        QVERIFY(TakeOutPlacedSet(f.holding));
        QCOMPARE(f.namesIn(gameScenario), QStringList{"Poland.cam"});
        QStringList afterTakingOut = f.namesIn({});
        afterTakingOut.removeOne("Tavrin-installed.txt");
        QCOMPARE(afterTakingOut, gameFolders);
    }

    void recordFindsItsCampaignFolder_data()
    {
        // A record's files decide first which campaign folder is its own; the title in a folder's
        // note counts only for a record without files.
        QTest::addColumn<QString>("equipment"); // relative to the game folder; empty: none
        QTest::addColumn<QString>("noteTitle");
        QTest::addColumn<bool>("placed");
        QTest::newRow("its files in the folder") << "Campaigns/Blitz/Equip97.eqp"
                                                 << "Blitz" << true;
        QTest::newRow("its files deeper in the folder, under another title")
            << "Campaigns/Blitz/v2/Equip97.eqp"
            << "Blitz 1.1" << true;
        QTest::newRow("no files, a note with its title") << ""
                                                         << "Blitz" << true;
        // Titles are compared with case, unlike file and folder names: BLITZ does not stand for
        // Blitz.
        QTest::newRow("no files, a note with its title in another case") << ""
                                                                         << "BLITZ" << false;
        QTest::newRow("its files elsewhere, a note with its title") << "Blitz/Equip97.eqp"
                                                                    << "Blitz" << false;
        QTest::newRow("its files in a folder of Campaigns without a note")
            << "Campaigns/Other/Equip97.eqp"
            << "Blitz" << false;
    }

    void recordFindsItsCampaignFolder()
    {
        QFETCH(QString, equipment);
        QFETCH(QString, noteTitle);
        QFETCH(bool, placed);
        PlacementFixture f;
        f.addCampaign("Blitz", noteTitle, blitzSet);
        QStringList files;
        if (!equipment.isEmpty())
            files.append(f.folder.writeFile(equipment, "equipment"));
        f.registerRecords({{"Blitz", files}});
        const QMap<QString, QByteArray> before = f.placementTree();

        start(f, "Blitz");
        QCOMPARE(f.holding.CurrentText, QString());
        QCOMPARE(f.messages.messages, QStringList{});
        // A record without a campaign folder is no error: Start goes through without a message and
        // leaves the folders as they were.
        if (placed)
            QCOMPARE(f.folder.readFile("SCENARIO/Blitz.cam"),
                     PlacementFixture::bytesOf("Blitz", "SCENARIO/Blitz.cam"));
        else
            QCOMPARE(f.placementTree(), before);
    }

    void placementThatFailsBeforeTheFirstCopyChangesNothingAndStartsNoGame()
    {
        PlacementFixture f;
        f.writeGameFiles({"SCENARIO/Poland.cam", "MAP"}); // a file where the folder belongs
        f.registerRecords({{"Blitz", {f.addCampaign("Blitz", "Blitz", blitzSet)}}});
        const QMap<QString, QByteArray> before = f.placementTree();

        RunStartSequenceFor(f.holding, "Blitz");
        QCOMPARE(f.messages.messages, QStringList{Texts::campaignNotPlaced(
                                          f.shownPath("MAP"), Texts::placementNotAFolder(), {})});
        QCOMPARE(f.placementTree(), before);
        // The sequence stops at the failed placement: the program neither ends nor unloads its
        // window.
        QCOMPARE(f.programEnd.ends, 0);
        QVERIFY(!f.mainWindow.unloaded);
    }

    void placementThatFailsPartWayTakesBackWhatItPlaced()
    {
        PlacementFixture f;
        f.folder.writeFile("SCENARIO/Blitz.cam", "the player's");
        f.registerRecords({{"Blitz", {f.addCampaign("Blitz", "Blitz", blitzSet)}}});
        const QMap<QString, QByteArray> before = f.placementTree();
        // Files are placed in name order, b01info.txt last: it changes once Blitz.cam is in
        // place, and the player's Blitz.cam waits in the kept folder.
        const QString last = "Campaigns/Blitz/SCENARIO/b01info.txt";
        bool changed = false;
        // Runs while the files are copied and waits until Blitz.cam in SCENARIO holds the
        // campaign's bytes instead of the player's. The flag makes it change the last file once
        // only, as the condition can stay true on later calls.
        const auto changeLastFile = [&] {
            if (!changed && f.folder.readFile("SCENARIO/Blitz.cam") ==
                                PlacementFixture::bytesOf("Blitz", "SCENARIO/Blitz.cam")) {
                changed = true;
                f.folder.writeFile(last, "changed while Start ran");
            }
        };

        // Called directly, as start has no way to hand in the callback. The only record sits in
        // the first name slot.
        PlaceCampaignSet(f.holding, firstNameSlot, changeLastFile);
        QVERIFY(changed);
        QCOMPARE(f.holding.CurrentText,
                 Texts::campaignNotPlaced(f.shownPath(last),
                                          Texts::placementFileChangedWhileCopied(), {}));
        // The player's Blitz.cam has to be back from the kept folder, and the files placed before
        // b01info.txt gone.
        QCOMPARE(f.placementTree(), before);
    }

    void noteThatNamesAnythingElseIsNotFollowed_data()
    {
        QTest::addColumn<QByteArray>("line"); // {hash}: that of the file the line names
        QTest::addColumn<QString>("named");   // relative to the game folder
        QTest::newRow("no note at all")
            << QByteArray("placed=SCENARIO\\Poland.cam") << "SCENARIO/Poland.cam";
        QTest::newRow("a folder other than SCENARIO and MAP")
            << QByteArray("placed={hash} SSI\\Names.txt") << "SSI/Names.txt";
        QTest::newRow("a path out of SCENARIO")
            << QByteArray("placed={hash} SCENARIO\\..\\Names.txt") << "Names.txt";
        QTest::newRow("a name with a slash")
            << QByteArray("placed={hash} SCENARIO\\../Names.txt") << "Names.txt";
        // Seen from Tavrin-kept/SCENARIO, the name .. is Tavrin-kept itself, which has to be there
        // afterwards.
        QTest::newRow("a kept name out of the kept folder")
            << QByteArray("kept=---------------- 1 SCENARIO\\..") << "Tavrin-kept";
    }

    void noteThatNamesAnythingElseIsNotFollowed()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, named);
        PlacementFixture f;
        f.writeGameFiles({"SCENARIO/Poland.cam"});
        QDir().mkpath(f.folder.fileSystemPath("Tavrin-kept"));
        ContentHash hash;
        // A line with {hash} gets the true hash of the file it names, so it cannot be refused for
        // a mismatch: the path alone has to rule it out.
        hash.add(f.folder.readFile(named));
        QByteArray hashText(sizeof(quint64), Qt::Uninitialized);
        // The note gives the hash as its bytes from lowest to highest: a hash of 0xAB would read
        // ab00000000000000, 16 digits for eight bytes.
        qToLittleEndian(hash.value(), hashText.data());
        // Only the first row starts with placed=SCENARIO and is used as the whole note; the others
        // have {hash} or kept= there. They get the heading so that reading comes as far as their
        // line.
        const QByteArray note = line.startsWith("placed=SCENARIO")
                                    ? line
                                    : "Tavrin placed these files into SCENARIO and MAP at Start; "
                                      "its next start takes them out.\r\n" +
                                          line.replace("{hash}", hashText.toHex()) + "\r\n";
        f.folder.writeFile("Tavrin-placed.txt", note);
        f.registerRecords({{"Blitz", {f.addCampaign("Blitz", "Blitz", blitzSet)}}});
        const QMap<QString, QByteArray> before = f.tree();
        const QString failed =
            f.shownPath("Tavrin-placed.txt") + " (" + Texts::placedSetNoteUnreadable() + ")";

        LoadAtStartup(f.holding);
        QCOMPARE(f.messages.messages, QStringList{Texts::placedSetNotTakenOut(failed)});
        QVERIFY(f.folder.exists(named));
        // Start does not place another set over one it cannot take out.
        RunStartSequenceFor(f.holding, "Blitz");
        QCOMPARE(f.messages.messages.mid(1), QStringList{Texts::earlierSetInTheWay(failed)});
        QCOMPARE(f.programEnd.ends, 0);
        const QMap<QString, QByteArray> after = f.tree();
        // Only files that were there before are compared, since the install may add its own. That
        // no campaign file was placed is checked separately below.
        for (auto entry = before.cbegin(); entry != before.cend(); ++entry) {
            if (!entry.key().startsWith("Equip97")) // the equipment install ran
                QCOMPARE(after.value(entry.key()), entry.value());
        }
        QVERIFY(!f.folder.exists("SCENARIO/Blitz.cam"));
    }
};

TAVRIN_REGISTER_TEST(PlacedSetTest)
#include "PlacedSetTest.moc"
