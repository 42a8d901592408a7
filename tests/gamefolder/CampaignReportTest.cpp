/*
 * Tests campaignReport, which follows a campaign from its .cam file to the scenarios, their texts
 * and maps, the map pictures and the equipment set, and lists what is missing on the way. Most
 * tests write a small game folder, some then damage it, and the list is compared as short lines of
 * text. The report is worked out from the disk at each call, so files have to be changed before it
 * is asked for. The tables at the end cover which programs can hold a number of units and which
 * file names belong to a map picture.
 */
#include "support/GameFileBuilder.h"
#include "support/GameFolderFixture.h"
#include "support/TestMain.h"

#include "gamefolder/CampaignReport.h"
#include "gamefolder/GameProgram.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// Gives lines such as "scenario BUKA.SCN (unreadable)", so that a failed comparison shows readable
// text.
QString describe(const MissingFile& missing)
{
    // The kind's numeric value is the index, so the words must stand in the order of the
    // enumeration; a kind added there needs its word here, or the lookup goes wrong or past the
    // end.
    static const char* const kinds[] = {"campaign", "scenario", "text",
                                        "map",      "picture",  "equipment"};
    return QLatin1String(kinds[static_cast<int>(missing.kind)]) + QLatin1Char(' ') + missing.name +
           (missing.unreadable ? QStringLiteral(" (unreadable)") : QString());
}

QStringList described(const QList<MissingFile>& missing)
{
    QStringList lines;
    for (const MissingFile& file : missing)
        lines.append(describe(file));
    return lines;
}

// A game folder with an added campaign's scenario set in Campaigns\Solomons\SCENARIO, the game's
// SCENARIO and MAP, and the campaign's equipment set. The .cam names its files in capitals; the
// files are spelt in small letters.
struct SolomonsFixture
{
    SolomonsFixture()
    {
        const QStringList scenarios = {"BUIN.SCN", "BUKA.SCN", "TOROKINA.SCN"};
        QList<CampaignStep> steps;
        for (const QString& scenario : scenarios) {
            // Cuts off the four characters of ".SCN": BUIN.SCN gives BUIN.
            const QString base = scenario.chopped(4);
            // The step names its texts without a suffix, and the report adds .txt. The two empty
            // names stand for no text and must not be reported as missing.
            steps.append(campaignStep(scenario, base + "INT", {base + "BV", base + "V", {}, {}}));
            writeSet(base.toLower() + ".scn",
                     makeScenarioFile(base + ".MAP", 2, QDate(1943, 11, 1), 20000));
            writeSet(base.toLower() + ".txt", "Solomon Sea\r\nOperation " + base.toLatin1() +
                                                  "\r\nThe " + base.toLatin1() + " landings\r\n");
            for (const QString& text : {base + "int.txt", base + "bv.txt", base + "v.txt"})
                writeSet(text.toLower(), "Well done.");
        }
        writeSet("solomons.cam", makeCampaignFile(steps, "SOLOMONS"));
        writeSet("Solomons.txt", "Solomons 1943\r\nFrom Buin to Torokina.\r\n");
        writeSet("buin.map", makeMapFile(296, 40, 30));
        writeSet("buka.map", makeMapFile(293, 40, 30));
        // A map the game already has.
        folder.writeFile("Scenario/TOROKINA.map", makeMapFile(297, 30, 20));
        // Picture 296 is there twice, and 293 has a leading zero in its file name; both must still
        // be matched to their maps by number.
        for (const char* picture : {"MAP296.SHP", "map296s.shp", "Map0293.shp", "MAP297.SHP"})
            folder.writeFile(QStringLiteral("Map/") + picture, "pixels");
        folder.writeFile("Campaigns/Solomons/Equip97.eqp", makeEquipmentFile(1500));
    }

    void writeSet(const QString& name, const QByteArray& bytes)
    {
        folder.writeFile("Campaigns/Solomons/SCENARIO/" + name, bytes);
    }

    // Looks at the folder afresh, so a test can remove or damage files after the fixture is built.
    CampaignReport report() const
    {
        return campaignReport(folder.pathText("Campaigns/Solomons/SCENARIO"),
                              folder.pathText("Scenario"), folder.pathText("Map"),
                              folder.pathText("Campaigns/Solomons/Equip97.eqp"));
    }

    GameFolderFixture folder;
};

} // namespace

class CampaignReportTest : public QObject
{
    Q_OBJECT

private slots:
    void aCampaignWithAllItNeeds()
    {
        SolomonsFixture fixture;
        const CampaignReport report = fixture.report();
        QCOMPARE(report.campaignFile, QStringLiteral("solomons.cam"));
        QCOMPARE(report.title, QStringLiteral("Solomons 1943"));
        QCOMPARE(report.description, QStringLiteral("From Buin to Torokina."));
        QCOMPARE(report.scenarios.size(), 3);
        const ReportScenario& buka = report.scenarios[1];
        // The report keeps the spelling of the .cam, although the file on disk is buka.scn.
        QCOMPARE(buka.file, QStringLiteral("BUKA.SCN"));
        QCOMPARE(buka.state, FileState::Present);
        QCOMPARE(buka.name, QStringLiteral("The BUKA landings"));
        QCOMPARE(buka.date, QStringLiteral("1943-11-01"));
        QCOMPARE(buka.map, QStringLiteral("BUKA.MAP"));
        QCOMPARE(report.maps.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(report.maps[i].state, FileState::Present);
            QVERIFY(report.maps[i].picturePresent);
        }
        // The maps come in the order of the scenarios: BUIN, BUKA, TOROKINA.
        QCOMPARE(report.maps[0].picture, quint16(296));
        QCOMPARE(report.maps[2].picture, quint16(297)); // from the game's SCENARIO
        QCOMPARE(report.units, quint16(1500));
        // 1500 lies between the limits: PANZER2.EXE stops below 1,000 units, PG2UK102G.exe below
        // 2,000.
        QCOMPARE(report.programs,
                 QStringList({QStringLiteral("PG2UK102G.exe"), QStringLiteral("PG2UK220.EXE")}));
        QCOMPARE(described(report.missing), QStringList());
    }

    // The shared fixture of a campaign's set: every file its .cam names is there.
    void aCampaignSetFromTheFixture()
    {
        GameFolderFixture folder;
        for (const CampaignSetFile& file : makeCampaignSet("bxx", 19))
            folder.writeFile("Set/" + file.name, file.bytes);
        // An empty equipment path means that no set is expected, so none is reported missing.
        const CampaignReport report =
            campaignReport(folder.pathText("Set"), QString(), QString(), QString());
        QCOMPARE(report.title, QStringLiteral("Solomons 1943"));
        QCOMPARE(report.scenarios.size(), 19);
        QCOMPARE(report.scenarios[18].name, QStringLiteral("Scenario 19"));
        QCOMPARE(report.maps.size(), 19);
        QCOMPARE(report.maps[18].picture, quint16(219));
        // Without a picture folder each of the 19 maps lacks its picture, 201 to 219, listed in
        // scenario order.
        QStringList pictures;
        for (int picture = 201; picture <= 219; ++picture)
            pictures.append("picture " + QString::number(picture));
        QCOMPARE(described(report.missing), pictures);
    }

    void whatIsMissing()
    {
        SolomonsFixture fixture;
        GameFolderFixture& folder = fixture.folder;
        QVERIFY(QFile::remove(folder.fileSystemPath("Campaigns/Solomons/SCENARIO/buinbv.txt")));
        // One byte short, the scenario is there but refused, which has to be told apart from a
        // missing file.
        fixture.writeSet("buka.scn", makeScenarioFile("BUKA.MAP").chopped(1));
        QVERIFY(QFile::remove(folder.fileSystemPath("Map/MAP297.SHP")));
        QVERIFY(QFile::remove(folder.fileSystemPath("Campaigns/Solomons/SCENARIO/buin.map")));
        QVERIFY(QFile::remove(folder.fileSystemPath("Campaigns/Solomons/SCENARIO/torokina.txt")));
        folder.writeFile("Campaigns/Solomons/Equip97.eqp", makeEquipmentFile(3).chopped(1));

        const CampaignReport report = fixture.report();
        QCOMPARE(report.scenarios[1].state, FileState::Unreadable);
        QCOMPARE(report.scenarios[1].map, QString());
        QCOMPARE(report.scenarios[2].state, FileState::Present);
        QCOMPARE(report.scenarios[2].name, QString()); // its text is gone
        // BUKA's map is unknown because its scenario cannot be read, which leaves the maps of BUIN
        // and TOROKINA.
        QCOMPARE(report.maps.size(), 2);
        // BUIN's map is gone, so its picture number is unknown too and no missing picture is
        // listed for it.
        QCOMPARE(report.maps[0].state, FileState::Missing);
        QCOMPARE(report.maps[1].picturePresent, false);
        QCOMPARE(report.units, std::nullopt);
        // With no unit count to go by, no program is ruled out.
        QCOMPARE(report.programs, gameProgramNames());
        // The list runs scenario by scenario, with the equipment last. The removed torokina.txt is
        // not in it: losing that text costs the scenario its name and nothing more.
        QCOMPARE(described(report.missing),
                 QStringList({"text BUINBV.txt", "map BUIN.MAP", "scenario BUKA.SCN (unreadable)",
                              "picture 297", "equipment Equip97.eqp (unreadable)"}));
    }

    // A map that several scenarios use, or a text missing for several of them, is named once.
    void eachMissingFileOnce()
    {
        GameFolderFixture folder;
        QList<CampaignStep> steps;
        // The list holds plain string literals, so each pass builds its own QString.
        for (const QString scenario : {"A.SCN", "B.SCN", "C.SCN"}) {
            steps.append(campaignStep(scenario, "SHARED"));
            // C.SCN spells the map in small letters. It is still the same map, reported once in
            // the spelling met first.
            folder.writeFile("Set/" + scenario,
                             makeScenarioFile(scenario == "C.SCN" ? "same.map" : "SAME.MAP"));
        }
        folder.writeFile("Set/x.cam", makeCampaignFile(steps));
        const CampaignReport report = campaignReport(
            folder.pathText("Set"), folder.pathText("Scenario"), folder.pathText("Map"), QString());
        QCOMPARE(report.scenarios.size(), 3);
        QCOMPARE(report.maps.size(), 1);
        QCOMPARE(described(report.missing), QStringList({"text SHARED.txt", "map SAME.MAP"}));
        QCOMPARE(report.units, std::nullopt);
    }

    void theCampaignFile()
    {
        GameFolderFixture folder;
        // Each call reads the folder again, so the steps below build on one another.
        const auto report = [&] {
            return campaignReport(folder.pathText("Set"), folder.pathText("Scenario"),
                                  folder.pathText("Map"), QString());
        };
        folder.writeFile("Set/readme.txt", "Read me.");
        // With no .cam at all there is no name to give, hence the blank after the word.
        QCOMPARE(described(report().missing), QStringList({"campaign "}));

        folder.writeFile("Set/A.CAM", makeCampaignFile(QList<CampaignStep>()).chopped(1));
        QCOMPARE(described(report().missing), QStringList({"campaign A.CAM (unreadable)"}));

        folder.writeFile("Set/b.cam", makeCampaignFile(campaignSteps({"one.scn"})));
        // A.CAM is still there and still unreadable, but a readable .cam wins over it and the
        // broken one is no longer reported.
        const CampaignReport second = report();
        QCOMPARE(second.campaignFile, QStringLiteral("b.cam"));
        QCOMPARE(described(second.missing), QStringList({"scenario one.scn"}));
    }

    void aCampaignRegisteredByHand()
    {
        GameFolderFixture folder;
        folder.writeFile("Hand/Equip97.eqp", makeEquipmentFile(2500));
        // The empty scenario folder says that this campaign has none, so the lack of a .cam is not
        // a gap.
        const CampaignReport report =
            campaignReport(QString(), folder.pathText("Scenario"), folder.pathText("Map"),
                           folder.pathText("Hand/Equip97.eqp"));
        QCOMPARE(report.units, quint16(2500));
        QCOMPARE(report.programs, QStringList({QStringLiteral("PG2UK220.EXE")}));
        QCOMPARE(report.scenarios.size(), 0);
        QCOMPARE(described(report.missing), QStringList());
    }

    void programsByUnits_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QStringList>("programs");
        // Ordered as the report lists them, not by size: the limits are below 2,000, below 4,000
        // and below 1,000 units. The rows sit on both sides of each limit.
        const QStringList all = {"PG2UK102G.exe", "PG2UK220.EXE", "PANZER2.EXE"};
        QTest::newRow("999") << 999 << all;
        QTest::newRow("1,000") << 1000 << all.mid(0, 2);
        QTest::newRow("1,999") << 1999 << all.mid(0, 2);
        // mid(1, 1) leaves PG2UK220.EXE alone.
        QTest::newRow("2,000") << 2000 << all.mid(1, 1);
        QTest::newRow("3,999") << 3999 << all.mid(1, 1);
        QTest::newRow("4,000") << 4000 << QStringList();
    }

    void programsByUnits()
    {
        QFETCH(int, units);
        QFETCH(QStringList, programs);
        QCOMPARE(programsForUnits(static_cast<quint16>(units)), programs);
    }

    void mapPictureFiles_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("isPicture");
        QTest::newRow("letters and the number") << "MAP296.SHP" << true;
        QTest::newRow("small letters") << "map296.shp" << true;
        // Letters after the number do not change it, so MAP296S.SHP still belongs to picture 296.
        QTest::newRow("letters after the number") << "MAP296S.SHP" << true;
        QTest::newRow("leading zeros") << "MAP0296.shp" << true;
        QTest::newRow("the number alone") << "296.shp" << true;
        QTest::newRow("a longer number") << "MAP2960.SHP" << false;
        QTest::newRow("a shorter number") << "MAP29.SHP" << false;
        QTest::newRow("another suffix") << "MAP296.BMP" << false;
        QTest::newRow("no number") << "MAP.SHP" << false;
        // Cut down to 16 bits, 65832 would become 296 and match by mistake.
        QTest::newRow("a number past a word") << "MAP65832.SHP" << false; // 296 + 65536
        // This number is too large even for 64 bits, so the conversion itself has to fail without
        // yielding a picture.
        QTest::newRow("a number past any") << "MAP9999999999999999999296.SHP" << false;
    }

    void mapPictureFiles()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, isPicture);
        // False covers both a name that gives another number and one that gives none.
        QCOMPARE(mapPictureOf(fileName) == quint16(296), isPicture);
    }
};

TAVRIN_REGISTER_TEST(CampaignReportTest)

#include "CampaignReportTest.moc"
