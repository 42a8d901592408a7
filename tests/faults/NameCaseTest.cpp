// On a file system that tells case apart, a file or folder whose name differs from the usual
// spelling only by case is the one read and written: a store edition's SSI set in capitals is
// restored, and a campaign's EQUIP97.EQP replaces the game folder's Equip97.eqp instead of
// landing beside it, where the game would see one of the two.
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/TestMain.h"

#include "gamefolder/InstallCampaign.h"
#include "gamefolder/LoadAtStartup.h"
#include "registry/ReadListFile.h"

#include <QDir>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

class NameCaseTest : public QObject
{
    Q_OBJECT

#ifndef Q_OS_WIN
private slots:
    void aStockSetInCapitalsIsRestoredOverTheFilesOfThatSpelling()
    {
        GameFolderRun f;
        f.folder.writeListFile({"2", ""});
        const QStringList ssi{"EQUIP97.EQP", "EQUIP97.TXT", "GUI97.TXT",
                              "Misc.txt",    "PANZER2.DAT", "Names.txt"};
        for (const QString& name : ssi)
            f.folder.writeFile("ssi/" + name, "stock " + name.toLatin1());
        f.folder.writeFile("EQUIP97.TXT", "stock EQUIP97.TXT"); // restored at an earlier start

        LoadAtStartup(f.holding);
        QCOMPARE(f.messages.messages, QStringList{});
        QCOMPARE(f.gameFolderEntries(),
                 (QStringList{"EQUIP97.TXT", "Equip97.eqp", "Gui97.txt", "Misc.txt", "Names.txt",
                              "Panzer2.dat", "Tavrin.txt", "ssi"}));
        QCOMPARE(f.folder.readFile("Equip97.eqp"), QByteArray("stock EQUIP97.EQP"));
        QCOMPARE(f.folder.readFile("EQUIP97.TXT"), QByteArray("stock EQUIP97.TXT"));
        QCOMPARE(f.folder.readFile("Panzer2.dat"), QByteArray("stock PANZER2.DAT"));
    }

    void aCampaignFileReplacesTheGameFileSpeltOtherwise()
    {
        GameFolderRun f({.stockSet = true});
        f.folder.writeFile("Equip97.eqp", GameFolderFixture::stockContent("Equip97.eqp"));
        f.folder.writeFile("map1.SHP", "an earlier campaign's map");
        const QString earlierMap =
            f.folder.writeFile("Earlier/map1.SHP", "an earlier campaign's map");
        const QString equipment =
            f.folder.writeFile("Camp/EQUIP97.EQP", "the campaign's equipment");
        const QString map = f.folder.writeFile("Camp/Map1.shp", "the campaign's map");
        const QString units = f.folder.writeFile("Camp/Units.txt", "the campaign's units");
        f.folder.writeListFile(
            listFileItems({{"Earlier", {earlierMap}}, {"Camp", {equipment, map, units}}}));
        ReadListFile(f.holding);
        f.namesList.select(QStringLiteral("Camp"));

        InstallCampaign(f.holding);
        QCOMPARE(f.holding.CurrentText, QString());
        QCOMPARE(f.messages.messages, QStringList{});
        QCOMPARE(f.gameFolderEntries(),
                 (QStringList{"Camp", "Earlier", "Equip97.eqp", "SSI", "Tavrin-installed.txt",
                              "Tavrin.txt", "Units.txt", "map1.SHP"}));
        QCOMPARE(f.folder.readFile("Equip97.eqp"), QByteArray("the campaign's equipment"));
        QCOMPARE(f.folder.readFile("map1.SHP"), QByteArray("the campaign's map"));
    }
#endif
};

TAVRIN_REGISTER_TEST(NameCaseTest)
#include "NameCaseTest.moc"
