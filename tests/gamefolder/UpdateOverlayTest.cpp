#include "PlacementFixture.h"

#include "support/TestMain.h"

#include "gamefolder/InstallCampaign.h"
#include "holding/Texts.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

class UpdateOverlayTest : public QObject
{
    Q_OBJECT

private slots:
    // A loader beside the game lays update\ over the game folder: what lies there under the
    // names Start installs and places wins, and Start says so once for the campaign.
    void filesOfTheOverlayThatShadowTheCampaignAreToldOnce_data()
    {
        QTest::addColumn<bool>("loader");
        QTest::newRow("a loader and its update folder") << true;
        QTest::newRow("an update folder alone") << false;
    }

    void filesOfTheOverlayThatShadowTheCampaignAreToldOnce()
    {
        QFETCH(bool, loader);
        PlacementFixture f;
        if (loader)
            f.folder.writeFile("WINMM.DLL", "a loader");
        f.folder.writeFile("update/EQUIP97.TXT", "the store's names");
        f.folder.writeFile("update/Scenario/BLITZ.CAM", "another campaign's");
        f.folder.writeFile("update/Gui97.txt", "a translation");
        const QString equipment = f.addCampaign("Blitz", "Blitz", {"SCENARIO/Blitz.cam"});
        const QString names = f.folder.writeFile("Campaigns/Blitz/Equip97.txt", "Blitz names");
        f.registerRecords({{"Blitz", {equipment, names}}});
        const auto overlay = treeOf(f.folder.fileSystemPath("update"));

        for (int start = 1; start <= 2; ++start) {
            f.messages.messages.clear();
            RunStartSequenceFor(f.holding, "Blitz");
            QStringList expected;
            if (loader && start == 1) {
                const QString update = QStringLiteral("update\\");
                expected.append(Texts::overlayShadowsCampaign(update + "EQUIP97.TXT\n" + update +
                                                              "Scenario\\BLITZ.CAM"));
            }
            // Where the file system ignores case, a folder is named as Tavrin spells it.
            QCOMPARE(f.messages.messages.join('|').toLower(), expected.join('|').toLower());
            QCOMPARE(f.programEnd.ends, start);
            f.folder.standInRecord();
        }
        QCOMPARE(treeOf(f.folder.fileSystemPath("update")), overlay);
    }
};

TAVRIN_REGISTER_TEST(UpdateOverlayTest)

#include "UpdateOverlayTest.moc"
