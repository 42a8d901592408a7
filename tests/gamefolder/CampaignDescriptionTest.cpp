/*
 * Checks the two texts written about registered campaigns: the page about one campaign and the
 * list of them all. The fixture builds a game folder with one complete campaign that lacks a map
 * picture, and one that is just an equipment set, then registers both. Each test makes its own
 * fixture and compares the text line by line, so blank separator lines count too.
 */
#include "PlacementFixture.h"

#include "support/GameFileBuilder.h"
#include "support/TestMain.h"

#include "gamefolder/CampaignDescription.h"
#include "holding/RecordLayout.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// The readmes' scenario set of two scenarios in a campaign's folder, the picture of the first
// map only, a readme, and the campaign registered with its 1,500 units; beside it a campaign
// registered by hand.
struct DescriptionFixture : PlacementFixture
{
    DescriptionFixture()
    {
        for (const CampaignSetFile& file : makeCampaignSet("bxx", 2))
            folder.writeFile("Campaigns/Solomons/SCENARIO/" + file.name, file.bytes);
        // The set's two maps use pictures 201 and 202; 202 is left out so that the texts have
        // something to report.
        folder.writeFile("Campaigns/Solomons/MAP/MAP201.SHP", "picture");
        folder.writeFile("Campaigns/Solomons/Docs/ReadMe.txt",
                         "Put the maps into MAP.\r\nHave fun.\r\n");
        addCampaign("Solomons", "Solomons 1943", {});
        // The path that writeFile returns is what the registration below needs.
        const QString equipment =
            folder.writeFile("Campaigns/Solomons/Equip97.eqp", makeEquipmentFile(1500));
        const QString hand = folder.writeFile("Hand/Equip97.eqp", makeEquipmentFile(3000));
        registerRecords({{"Solomons 1943", {equipment}}, {"By hand", {hand}}});
    }

    SlotIndex slotOf(const QString& title) const
    {
        // The last argument is the highest slot at which a whole record still fits.
        return findRecord(holding.Slots, title, holding.SlotCount - slotsPerRecord);
    }
};

} // namespace

class CampaignDescriptionTest : public QObject
{
    Q_OBJECT

private slots:
    void aboutPageTellsTheCampaignsFiles()
    {
        DescriptionFixture f;
        // 1500 units are too many for PANZER2.EXE, which takes fewer than 1,000, so two programs
        // are named.
        QCOMPARE(aboutCampaignText(f.holding, f.slotOf("Solomons 1943")).split('\n'),
                 (QStringList{"Solomons 1943", "Buin to Torokina.", "",
                              "Scenarios:", "1. BXX01.SCN  Scenario 01  1943-11-01",
                              "2. BXX02.SCN  Scenario 02  1943-11-01", "", "Maps:",
                              "BXX01.MAP, picture 201", "BXX02.MAP, picture 202  (picture missing)",
                              "", "Equipment: 1500 units, for PG2UK102G.exe, PG2UK220.EXE", "",
                              "Missing:", "the pictures of map 202 in MAP", "",
                              "Readme:", "Put the maps into MAP.", "Have fun."}));
    }

    void campaignRegisteredByHandTellsItsUnits()
    {
        DescriptionFixture f;
        // There is no scenario folder here, so the page has no scenarios or maps. With 3000 units
        // PG2UK102G.exe, the one program in the folder, is too small, and the program that would
        // do is listed as missing.
        QCOMPARE(
            aboutCampaignText(f.holding, f.slotOf("By hand")).split('\n'),
            (QStringList{"By hand", "", "Equipment: 3000 units, for PG2UK220.EXE", "", "Missing:",
                         "a program of the game that can hold its 3000 units (PG2UK220.EXE)"}));
    }

    void campaignListIsReadyToPaste()
    {
        DescriptionFixture f;
        // The programs found come first, then one line for each campaign with its units and what
        // it lacks.
        QCOMPARE(campaignListText(f.holding).split('\n'),
                 (QStringList{"Game programs: PG2UK102G.exe",
                              "Solomons 1943: 1500 units; missing the pictures of map 202 in MAP",
                              "By hand: 3000 units; missing a program of the game that can hold "
                              "its 3000 units (PG2UK220.EXE)"}));
    }
};

TAVRIN_REGISTER_TEST(CampaignDescriptionTest)

#include "CampaignDescriptionTest.moc"
