/*
 * Checks how CaseInsensitiveEntries picks a folder entry for a name whose case may differ. Each
 * row gives the listing, the name asked for, the one entry find should choose, and the full list
 * from allSpellings. An exact spelling goes first wherever it was listed, and the other spellings
 * follow in the order of the listing.
 */
#include "support/TestMain.h"

#include "platform/files/ExistingSpelling.h"

#include <QTest>

using namespace tavrin;

class CaseInsensitiveEntriesTest : public QObject
{
    Q_OBJECT

private slots:
    void entryTheNameMeans_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QStringList>("allSpellings");
        // Three spellings of one name and an unrelated entry, which must not turn up in a result.
        const QStringList twins{"PANZER2.EXE", "Panzer2.exe", "panzer2.exe", "Equip97.eqp"};
        QTest::newRow("spelt exactly")
            << twins << "Panzer2.exe"
            << "Panzer2.exe" << QStringList{"Panzer2.exe", "PANZER2.EXE", "panzer2.exe"};
        QTest::newRow("exact listed last")
            << twins << "panzer2.exe"
            << "panzer2.exe" << QStringList{"panzer2.exe", "PANZER2.EXE", "Panzer2.exe"};
        QTest::newRow("only by case: the first listed")
            << twins << "PanZer2.Exe"
            << "PANZER2.EXE" << QStringList{"PANZER2.EXE", "Panzer2.exe", "panzer2.exe"};
        // Ü and ü have to match as well, which folding the letters A to Z alone would miss.
        QTest::newRow("beyond ASCII") << QStringList{"Übung.scn"} << "üBUNG.SCN"
                                      << "Übung.scn" << QStringList{"Übung.scn"};
        // The name is the start of a listed one, so this row shows that a whole name has to match.
        QTest::newRow("none") << twins << "PANZER2.EX" << QString() << QStringList{};
        QTest::newRow("an empty folder")
            << QStringList{} << "Equip97.eqp" << QString() << QStringList{};
    }

    void entryTheNameMeans()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, name);
        QFETCH(QString, found);
        QFETCH(QStringList, allSpellings);
        const CaseInsensitiveEntries index(entries);
        QCOMPARE(index.find(name), found);
        QCOMPARE(index.allSpellings(name), allSpellings);
    }
};

TAVRIN_REGISTER_TEST(CaseInsensitiveEntriesTest)

#include "CaseInsensitiveEntriesTest.moc"
