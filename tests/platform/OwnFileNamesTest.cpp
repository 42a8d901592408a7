/*
 * Puts names to ownNames::isOwnFileName and compares the answer with a table: the list file, what
 * is made beside it, and names that merely resemble them. Only the name is passed and no file is
 * made, so the answer rests on spelling alone.
 */
#include "support/TestMain.h"

#include "platform/text/OwnFileNames.h"

#include <QTest>

using namespace tavrin;

class OwnFileNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void ownNamesAreKnown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("own");
        QTest::newRow("the list file") << "Tavrin.txt" << true;
        // The whole name is matched without regard to case, as the lower-case note further down
        // also asks.
        QTest::newRow("in another case") << "TAVRIN.TXT" << true;
        QTest::newRow("its backup") << "Tavrin.txt.bak" << true;
        QTest::newRow("a numbered backup") << "Tavrin.txt.bak12" << true;
        QTest::newRow("its lock") << "Tavrin.txt.lock" << true;
        QTest::newRow("a save's new file") << ".Tavrin.txt.new-3fa9c" << true;
        QTest::newRow("a save's displaced file") << ".Tavrin.txt.new-3fa9c-old" << true;
        QTest::newRow("a campaign's note") << "tavrin-added.txt" << true;
        QTest::newRow("the note of what installs put") << "Tavrin-installed.txt" << true;
        QTest::newRow("the placed set's note") << "Tavrin-placed.txt" << true;
        QTest::newRow("the kept files' folder") << "Tavrin-kept" << true;
        QTest::newRow("an add's journal") << "Tavrin-adding.txt" << true;
        QTest::newRow("a removal's journal") << "Tavrin-removing.txt" << true;
        QTest::newRow("a staging folder") << "Tavrin-adding-a8Zq01" << true;
        QTest::newRow("a staging marker") << "Tavrin-staging.txt" << true;
        QTest::newRow("the programs picked") << "Tavrin-programs.txt" << true;
        QTest::newRow("the install's note") << "Tavrin-installed.txt" << true;
        QTest::newRow("the overlay's note") << "Tavrin-overlay-told.txt" << true;
        QTest::newRow("the stock answers' note") << "Tavrin-stock-answers.txt" << true;

        // Starting with the list file's full name is not enough: .bak and .lock after it count,
        // .doc does not.
        QTest::newRow("a campaign's text") << "Tavrin.txt.doc" << false;
        // The backup ending counts only behind the list file's own name.
        QTest::newRow("a backup of another file") << "Names.txt.bak" << false;
        // One letter more before the dot makes another name, so a test for the start Tavrin alone
        // would take too much.
        QTest::newRow("a name that only starts alike") << "Tavrinx.txt" << false;
        QTest::newRow("an equipment file") << "Equip97.eqp" << false;
        QTest::newRow("empty") << "" << false;
    }

    void ownNamesAreKnown()
    {
        QFETCH(QString, name);
        QFETCH(bool, own);
        QCOMPARE(ownNames::isOwnFileName(name), own);
    }
};

TAVRIN_REGISTER_TEST(OwnFileNamesTest)

#include "OwnFileNamesTest.moc"
