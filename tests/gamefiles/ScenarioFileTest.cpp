/*
 * Builds scenario files in memory and checks what readScenarioFile takes from them and which ones
 * it refuses. A bad date only leaves the date empty, while a wrong length or an unusable map name
 * refuses the whole file. The bad inputs start from a valid file or builder call and change one
 * thing, so each row tests one rule.
 */
#include "support/GameFileBuilder.h"
#include "support/TestMain.h"

#include "gamefiles/GameFiles.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;
using namespace tavrin::test::gameFileLayout;

class ScenarioFileTest : public QObject
{
    Q_OBJECT

private slots:
    void readsItsFields()
    {
        const QByteArray file =
            makeScenarioFile(QStringLiteral("Buin.map"), 296, QDate(1943, 11, 1), 40000);
        const std::optional<ScenarioFile> read = readScenarioFile(file);
        QVERIFY(read);
        QCOMPARE(read->nameLine, 296);
        QCOMPARE(read->date, QStringLiteral("1943-11-01"));
        QCOMPARE(read->map, QStringLiteral("Buin.map"));
    }

    // The date tells the player something, and nothing else depends on it.
    void dateThatIsNone_data()
    {
        QTest::addColumn<QByteArray>("dayMonthYear");
        // The zero bytes need the counting constructor, since a string literal of them would give
        // an empty array.
        QTest::newRow("zeros") << QByteArray(3, '\0');
        // The bytes are day 1, month 13 and year byte 0x28, which is 40.
        QTest::newRow("month 13") << QByteArray("\x01\x0D\x28");
        QTest::newRow("31 February") << QByteArray("\x1F\x02\x28");
    }

    void dateThatIsNone()
    {
        QFETCH(QByteArray, dayMonthYear);
        QByteArray file = makeScenarioFile(QStringLiteral("a.map"));
        // Three bytes replace three, so the file keeps its length and the date is the only thing
        // wrong with it.
        file.replace(scenarioDateOffset, 3, dayMonthYear);
        const std::optional<ScenarioFile> read = readScenarioFile(file);
        QVERIFY(read);
        QCOMPARE(read->date, QString());
        QCOMPARE(read->map, QStringLiteral("a.map"));
    }

    void whatDoesNotFit_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray file = makeScenarioFile(QStringLiteral("a.map"));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header only") << file.first(16);
        QTest::newRow("up to the map name") << file.first(scenarioMapOffset);
        QTest::newRow("one byte short") << file.chopped(1);
        QTest::newRow("no map name") << makeScenarioFile(QString());
        // A name made up of spaces counts as no name.
        QTest::newRow("a map name of spaces") << makeScenarioFile(QStringLiteral("    "));
        QByteArray control = file;
        putRawName(control, scenarioMapOffset, "a\x1B.map");
        QTest::newRow("a control byte in the map name") << control;
        // The map name has to be a plain file name; one with folder steps could lead out of the
        // folder where maps are looked for.
        QByteArray climbing = file;
        putRawName(climbing, scenarioMapOffset, "..\\..\\a.map");
        QTest::newRow("a path for the map name") << climbing;
    }

    void whatDoesNotFit()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!readScenarioFile(bytes));
    }
};

TAVRIN_REGISTER_TEST(ScenarioFileTest)

#include "ScenarioFileTest.moc"
