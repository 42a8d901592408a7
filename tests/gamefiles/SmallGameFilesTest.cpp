/*
 * Checks the readers of map files and equipment sets on bytes built in memory. A map needs its
 * first three 16-bit words, with columns and rows above zero, and may be followed by more data. An
 * equipment set starts with a unit count, and its length must agree with that count to the byte.
 */
#include "support/GameFileBuilder.h"
#include "support/TestMain.h"

#include "gamefiles/GameFiles.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;
using namespace tavrin::test::gameFileLayout;

// The maps and the equipment sets: a few words each, and for a set its exact size.
class SmallGameFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void readsAMap()
    {
        // 296 does not fit in one byte, so the picture number comes out right only if both bytes
        // of its word are read.
        QByteArray file = makeMapFile(296, 45, 30);
        file.append(QByteArray(45 * 30 * 4, '\x7F')); // the hexes after the words are not read
        const std::optional<MapFile> read = readMapFile(file);
        QVERIFY(read);
        QCOMPARE(read->picture, 296);
        QCOMPARE(read->columns, 45);
        QCOMPARE(read->rows, 30);
    }

    void mapsThatDoNotFit_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("two words") << makeMapFile(296, 45, 30).first(4);
        // Five bytes end in the middle of the third word; six are the least that hold all three.
        QTest::newRow("five bytes") << makeMapFile(296, 45, 30).first(5);
        QTest::newRow("no columns") << makeMapFile(296, 0, 30);
        QTest::newRow("no rows") << makeMapFile(296, 45, 0);
    }

    void mapsThatDoNotFit()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!readMapFile(bytes));
    }

    void equipmentSizes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Zero can stand for a refusal because a set that counts no units is refused as well.
        QTest::addColumn<int>("units"); // 0: does not fit
        const QByteArray real = makeEquipmentFile(2037);
        QTest::newRow("2,037 units") << real << 2037;
        QTest::newRow("one unit") << makeEquipmentFile(1) << 1;
        QTest::newRow("the most a word counts") << makeEquipmentFile(65535) << 65535;
        QTest::newRow("one byte short") << real.chopped(1) << 0;
        QTest::newRow("one byte long") << real + '\0' << 0;
        // The count still says 2,037 while the records left are 2,036.
        QTest::newRow("one record short") << real.chopped(equipmentRecordSize) << 0;
        QTest::newRow("one record long") << real + QByteArray(equipmentRecordSize, '\0') << 0;
        QTest::newRow("no units") << makeEquipmentFile(0) << 0;
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("one byte") << QByteArray(1, '\x01') << 0;
        QByteArray lying = makeEquipmentFile(3);
        // Offset 0 holds the count, so the set now claims four units but carries three records.
        putWord(lying, 0, 4);
        QTest::newRow("a count past its records") << lying << 0;
    }

    void equipmentSizes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, units);
        const std::optional<EquipmentFile> read = readEquipmentFile(bytes);
        QCOMPARE(read.has_value(), units != 0);
        // The refused rows have no value to look into.
        if (read)
            QCOMPARE(read->units, units);
    }
};

TAVRIN_REGISTER_TEST(SmallGameFilesTest)

#include "SmallGameFilesTest.moc"
