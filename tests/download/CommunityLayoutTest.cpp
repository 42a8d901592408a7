/*
 * Builds campaign downloads in the layout their readmes describe, adds them through
 * DownloadFixture and checks where the files end up below Campaigns. What a .cam names decides the
 * outcome: named texts join the scenario set, unnamed ones stay in the folder they came in. The
 * helpers make scenario names and inner zips; each test writes its outer archive to the fixture's
 * download folder, calls add and compares folder listings with names worked out beforehand. The
 * last test damages the .cam, so that the naming must have no effect.
 */
#include "DownloadFixture.h"

#include "support/GameFileBuilder.h"
#include "support/TestMain.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// Pads to two digits, so 1 gives B01 and 19 gives B19.
QString scenarioName(int n)
{
    return QStringLiteral("B%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Writes the archive to disk and reads it back, because an inner zip has to be handed to the outer
// one as bytes. A failure gives empty bytes, which show up later as files missing from the
// campaign.
QByteArray zipOf(const QString& path, const QList<ArchiveItem>& items)
{
    if (!writeArchive(path, "zip", items))
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class CommunityLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    // A download as the campaigns' readmes lay it out: CAMPAIGN.ZIP "to your SCENARIO folder",
    // EQUIPMENT.ZIP "to your main program folder", a README.ZIP, map pictures; the .cam names its
    // texts in its own spelling, none of them named after a scenario.
    void everyFileTheCampaignNamesIsInItsScenarioSet()
    {
        DownloadFixture f;
        QList<CampaignStep> steps;
        QList<ArchiveItem> campaign, texts;
        QStringList expected = {"BLITZ.CAM", "blitz.txt"};
        for (int n = 1; n <= 19; ++n) {
            const QString s = scenarioName(n);
            // The .cam gets B01INFO while the archive holds b01info.txt, so the two meet only if
            // case is ignored. The other four texts are lower case in both places.
            const QString x = s.toLower();
            steps.append(campaignStep(s + ".SCN", s + "INFO",
                                      {x + "endbv", x + "endv", x + "endtv", x + "lost"}));
            campaign.append(ArchiveItem{(s + ".SCN").toLatin1(), makeScenarioFile(s + ".MAP")});
            campaign.append(ArchiveItem{(s + ".MAP").toLatin1(), makeMapFile(n, 20, 20)});
            expected += QStringList{s + ".SCN", s + ".MAP"};
            // These five endings must match the names given to campaignStep above. With the .scn
            // and .map they make seven files for a scenario.
            for (const char* text : {"info", "endbv", "endv", "endtv", "lost"}) {
                texts.append(ArchiveItem{("Texts/" + x + text + ".txt").toLatin1(), "text"});
                expected.append(x + QLatin1String(text) + ".txt");
            }
        }
        campaign.append(ArchiveItem{"BLITZ.CAM", makeCampaignFile(steps, "BLITZ")});
        texts.append(ArchiveItem{"Texts/blitz.txt", "Blitzkrieg\r\nA campaign of 19 scenarios."});
        // The counterexample: it lies beside the named texts, but no step mentions it, so it is
        // left out of expected and looked for in Texts below.
        texts.append(ArchiveItem{"Texts/Credits.txt", "named by nothing"});

        QList<ArchiveItem> download = texts;
        download.append(ArchiveItem{"CAMPAIGN.ZIP", zipOf(f.downloadPath("c"), campaign)});
        download.append(
            {"EQUIPMENT.ZIP", zipOf(f.downloadPath("e"), {{"Equip97.eqp", makeEquipmentFile(3)},
                                                          {"Equip97.txt", "units"},
                                                          {"Panzer2.dat", "dat"}})});
        download.append(
            ArchiveItem{"README.ZIP", zipOf(f.downloadPath("r"),
                                            {{"Readme.txt", "readme"}, {"Misc.txt", "notes"}})});
        download.append(ArchiveItem{"Pictures/map01.shp", "picture"});
        download.append(ArchiveItem{"Pictures/map02.shp", "picture"});
        const QString path = f.downloadPath("Blitz.zip");
        QVERIFY(writeArchive(path, "zip", download));

        QVERIFY2(f.add(path).added, qPrintable(f.messages.messages.join('\n')));
        QStringList scenarioSet = f.filesIn("Campaigns/Blitz/SCENARIO");
        // The expected names were gathered scenario by scenario, so both lists are put in one
        // order that ignores case before they are compared.
        scenarioSet.sort(Qt::CaseInsensitive);
        expected.sort(Qt::CaseInsensitive);
        // The .cam, blitz.txt and seven files for each of 19 scenarios: 1 + 1 + 133 = 135.
        QCOMPARE(scenarioSet.size(), 1 + 1 + 19 * 7);
        QCOMPARE(scenarioSet, expected);
        // The .shp pictures go to MAP, whereas the .map files belong to the scenario set above.
        QCOMPARE(f.filesIn("Campaigns/Blitz/MAP"), (QStringList{"map01.shp", "map02.shp"}));
        // The unpacked inner zip becomes a folder named after it without the extension, and the
        // slots point into that folder.
        QCOMPARE(f.filesOf("Blitz"),
                 (QStringList{"EQUIPMENT\\Equip97.eqp", "EQUIPMENT\\Equip97.txt",
                              "EQUIPMENT\\Panzer2.dat"}));
        QCOMPARE(f.filesIn("Campaigns/Blitz/README"), (QStringList{"Misc.txt", "Readme.txt"}));
        QCOMPARE(f.filesIn("Campaigns/Blitz/Texts"), QStringList{"Credits.txt"});
        QCOMPARE(f.filesIn("SCENARIO"), QStringList());
    }

    // Where the download's name is only a file name, the campaign's own title is offered: the
    // first line of the text its .cam names.
    void aDownloadNamedByNothingTakesTheCampaignsOwnTitle_data()
    {
        QTest::addColumn<QString>("download");
        QTest::addColumn<QString>("title");
        QTest::newRow("a name of eight letters and digits") << "camp6jh3.zip"
                                                            << "Solomons 1943";
        QTest::newRow("a word of every download") << "CAMPAIGN.ZIP"
                                                  << "Solomons 1943";
        // From here on the download's name tells enough, so it wins over the title in the text.
        QTest::newRow("a campaign's name") << "Blitz.zip"
                                           << "Blitz";
        QTest::newRow("a longer name") << "Solomons Campaign v2.zip"
                                       << "Solomons Campaign v2";
    }

    void aDownloadNamedByNothingTakesTheCampaignsOwnTitle()
    {
        QFETCH(QString, download);
        QFETCH(QString, title);
        DownloadFixture f;
        QList<ArchiveItem> items;
        // The set brings bxx.cam and the text whose first line is the expected Solomons 1943.
        for (const CampaignSetFile& file : makeCampaignSet("bxx", 2))
            items.append(ArchiveItem{file.name.toLatin1(), file.bytes});
        items.append(ArchiveItem{"Equip97.eqp", makeEquipmentFile(3)});
        const QString path = f.downloadPath(download);
        QVERIFY(writeArchive(path, "zip", items));

        const DownloadAddition added = f.add(path);
        QVERIFY2(added.added, qPrintable(f.messages.messages.join('\n')));
        QCOMPARE(added.title, title);
        // The title also names the campaign's folder, so a wrong choice would show here as well.
        QVERIFY(f.filesIn("Campaigns/" + title + "/SCENARIO").contains("bxx.cam"));
    }

    // A .cam that does not fit its layout goes by its type alone: what it seems to name stays.
    void aCampaignFileThatDoesNotFitNamesNothing()
    {
        DownloadFixture f;
        QByteArray broken = makeCampaignFile(campaignSteps({"B01.SCN"}));
        // One byte short is enough for the file no longer to fit its layout.
        broken.chop(1);
        // Put in after the cut, so the bytes where the first step's intro text is named do spell
        // B01INFO. Without this the text would stay behind simply because nothing named it.
        putName(broken, gameFileLayout::campaignRecord(0) + gameFileLayout::recordIntro, "B01INFO");
        const QString path = f.downloadPath("Broken.zip");
        QVERIFY(writeArchive(path, "zip",
                             {{"BROKEN.CAM", broken},
                              {"B01.SCN", makeScenarioFile("B01.MAP")},
                              {"Texts/b01info.txt", "text"}}));
        QVERIFY(f.add(path).added);
        // Both files are here for their extensions; b01info.txt is absent although the damaged
        // .cam seems to ask for it.
        QCOMPARE(f.filesIn("Campaigns/Broken/SCENARIO"), (QStringList{"B01.SCN", "BROKEN.CAM"}));
        QVERIFY(f.folder.exists("Campaigns/Broken/Texts/b01info.txt"));
    }
};

TAVRIN_REGISTER_TEST(CommunityLayoutTest)

#include "CommunityLayoutTest.moc"
