/*
 * Checks what Start asks before it installs a campaign: whether files that the campaign names are
 * missing, and whether a program in the game folder can hold its units. StartCheckFixture builds
 * and selects a whole campaign, which a test may then damage or give more units before it calls
 * RunStartSequence. The answer to the question is set beforehand in messages.answer. A complete
 * campaign starts unasked; a refused one is not installed.
 */
#include "PlacementFixture.h"

#include "support/GameFileBuilder.h"
#include "support/TestMain.h"

#include "gamefolder/InstallCampaign.h"
#include "holding/Texts.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// A game folder with one campaign added from a download: the readmes' scenario set of three
// scenarios with their maps (pictures 201 to 203) in its folder, and its equipment set.
struct StartCheckFixture : PlacementFixture
{
    // The default of 1200 units is over the limit of PANZER2.EXE but under the 2,000 of
    // PG2UK102G.exe, so it raises no question.
    explicit StartCheckFixture(quint16 units = 1200)
    {
        QStringList files;
        for (const CampaignSetFile& file : makeCampaignSet("bxx", 3)) {
            folder.writeFile("Campaigns/Solomons/SCENARIO/" + file.name, file.bytes);
            files.append(file.name);
        }
        for (int picture = 201; picture <= 203; ++picture)
            folder.writeFile(QStringLiteral("Campaigns/Solomons/MAP/MAP%1.SHP").arg(picture),
                             "picture");
        // Must come before the equipment is written: addCampaign puts a plain text in the same
        // Equip97.eqp, which the built file then replaces.
        addCampaign("Solomons", "Solomons 1943", {});
        const QString equipment =
            folder.writeFile("Campaigns/Solomons/Equip97.eqp", makeEquipmentFile(units));
        registerRecords({{"Solomons 1943", {equipment}}});
        namesList.select("Solomons 1943");
    }

    // The question as the run records it: the text, then the labels of both buttons, the one that
    // starts the game first.
    QString question(const QStringList& missing) const
    {
        return Texts::campaignMissesFiles(missing) + " [" + Texts::startAnyway() + " / " +
               Texts::cancelStart() + "]";
    }
};

} // namespace

class StartCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void completeCampaignStartsWithoutAQuestion()
    {
        StartCheckFixture f;
        RunStartSequence(f.holding);
        QCOMPARE(f.messages.messages, QStringList{});
        QCOMPARE(f.programEnd.ends, 1);
        QVERIFY(f.folder.exists("SCENARIO/bxx.cam"));
    }

    // What the campaign's files name and the game cannot find is asked about before anything
    // is installed; Cancel leaves the game folder as it was and starts nothing.
    void missingFilesAreAskedAboutFirst_data()
    {
        QTest::addColumn<bool>("startAnyway");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Start") << true;
    }

    void missingFilesAreAskedAboutFirst()
    {
        QFETCH(bool, startAnyway);
        StartCheckFixture f;
        QFile::remove(f.folder.fileSystemPath("Campaigns/Solomons/SCENARIO/bxx02.scn"));
        QFile::remove(f.folder.fileSystemPath("Campaigns/Solomons/SCENARIO/bxx03endv.txt"));
        QFile::remove(f.folder.fileSystemPath("Campaigns/Solomons/MAP/MAP203.SHP"));
        // Taken after the removals, so that the comparison after Cancel shows only what the start
        // itself changed.
        const auto before = f.tree();
        f.messages.answer = startAnyway;

        RunStartSequence(f.holding);
        QCOMPARE(f.messages.messages,
                 QStringList{f.question({"the scenario BXX02.SCN", "the text BXX03ENDV.txt",
                                         "the pictures of map 203 in MAP"})});
        if (startAnyway) {
            QCOMPARE(f.programEnd.ends, 1);
            QVERIFY(f.folder.exists("SCENARIO/bxx.cam"));
        } else {
            QCOMPARE(f.tree(), before);
            QCOMPARE(f.programEnd.ends, 0);
            QVERIFY(!f.mainWindow.unloaded);
            QVERIFY(f.folder.standInRecord(300).isEmpty());
        }
    }

    // The game folder's programs hold fewer than 1,000 (PANZER2.EXE), 2,000 (PG2UK102G.exe)
    // or 4,000 units (PG2UK220.EXE).
    void equipmentTooLargeForTheProgramsHereIsAskedAbout()
    {
        // 2500 units are too many for PG2UK102G.exe but fit below the 4,000 of PG2UK220.EXE, so
        // the question names that program.
        StartCheckFixture f(2500);
        f.messages.answer = false;
        RunStartSequence(f.holding);
        QCOMPARE(f.messages.messages,
                 QStringList{f.question(
                     {"a program of the game that can hold its 2500 units (PG2UK220.EXE)"})});
        QCOMPARE(f.folder.readFile("Equip97.eqp"), GameFolderFixture::stockContent("Equip97.eqp"));
    }

    void campaignRegisteredByHandIsOnlyCheckedForItsUnits()
    {
        PlacementFixture f;
        // The file lies outside Campaigns, with no note and no scenario files written beside it;
        // 900 units fit even the smallest limit, so nothing is asked.
        const QString equipment = f.folder.writeFile("Hand/Equip97.eqp", makeEquipmentFile(900));
        f.registerRecords({{"By hand", {equipment}}});
        f.namesList.select("By hand");
        RunStartSequence(f.holding);
        QCOMPARE(f.messages.messages, QStringList{});
        QCOMPARE(f.programEnd.ends, 1);
    }
};

TAVRIN_REGISTER_TEST(StartCheckTest)

#include "StartCheckTest.moc"
