// A game folder on a FAT disk shared with Windows, mounted here by fusefat: the system itself
// refuses to swap two names in one step there, so every save takes the two moves, and another
// program's edit that lands between this program's check and the first move is kept and named.
// The FAT is checked after the rounds, as a server that damaged it could hide a fault or make one.
#include "MountedImage.h"
#include "SaveRaces.h"
#include "support/TestMain.h"

#include <QTest>

using namespace tavrin::test;

class SaveOnFatTest : public QObject
{
    Q_OBJECT

private slots:
    // An edit in the widest window there is, each round: kept under the backup's name the
    // message gives; without one, the save leaves nothing behind and says nothing.
    void noEditIsLostOnFat_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::newRow("not edited") << false;
        QTest::newRow("edited") << true;
    }

    void noEditIsLostOnFat()
    {
        QFETCH(bool, edited);
        MountedImage fat(QStringLiteral("vfat"), MountedImage::Mounter::FuseFat);
        if (!fat.unavailable().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no FAT mount through FUSE: ") + fat.unavailable()));
        QVERIFY2(!swapsInOneStep(fat.path()), "fusefat now swaps two names in one step");

        constexpr int rounds = 100;
        SaveRaceTally tally;
        raceSaves(fat.path(), {.rounds = rounds, .edited = edited}, tally);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(tally.twoMoveSaves, rounds);
        QCOMPARE(tally.lostEdits, 0);
        // Whole after the rounds, so that what they saw was a sound FAT.
        QCOMPARE(fat.unmountAndCheck(), QString());
    }
};

TAVRIN_REGISTER_TEST(SaveOnFatTest)
#include "SaveOnFatTest.moc"
