// List files that the list-file fuzzer found mishandled, each kept here once fixed. Every one
// must read into a sound store, and a save must either rewrite it so that it reads back the
// same, or tell the user and leave it as it was; the error state is clear after each step.
#include "RegistryTestHelpers.h"
#include "support/TestMain.h"

#include "holding/Texts.h"
#include "registry/ReadListFile.h"
#include "registry/SaveAndReload.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

QStringList storedItems(const Holding& holding)
{
    QStringList items;
    for (SlotIndex i = 2; i <= holding.SlotCount; ++i)
        items.append(holding.Slots(i));
    return items;
}

} // namespace

class FuzzRegressionTest : public QObject
{
    Q_OBJECT

private slots:
    void foundByTheFuzzer_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("expectedSaveMessages");
        QTest::addColumn<bool>("stillDamaged"); // a hand-made slot is kept and saved as it was

        // The save is refused for the quotes inside an unquoted item; the reread then ran past
        // the end of the file, which lacks its pending name, and left the error state set.
        const QByteArray unquoted("\xDE\xDD\xF2\xF5\xDD\xDD\xF2\xF5\"\"");
        QTest::newRow("refused save of a file without its pending name")
            << QByteArray("\"12\"\r\n\"Adler, 1940\"\r\n\"L:\\PG2|Adler\\Equip97.eqp\"\r\n" +
                          QByteArray("\"\"\r\n").repeated(5) + unquoted + "\r\n" +
                          QByteArray("\"\"\r\n").repeated(2))
            << QStringList{Texts::textCannotBeSaved(QString::fromLatin1(unquoted))} << false;

        // Titles and words in file slots, saved as read: the next start reports them again,
        // which once counted as a saved file that did not read back cleanly.
        QTest::newRow("words in file slots")
            << QByteArray("2000000000\r\n\"Only one\", 1944\r\n  unquoted , item\r\n"
                          "\"\x81\x8D\x8F\x90\x9D\"\r\n")
            << QStringList() << true;

        // A damaged file whose empty records were left out of the store, and whose save is
        // refused: the reread of the old file shifted every later slot.
        QTest::newRow("refused save of a damaged file with empty records")
            << QByteArray::fromBase64(
                   "Ij0yamlwIg1zDQ0NDQ0FAAAADQ0NDQ0NDQ0NDQ0NDQ0N////////DQ0NDQ0NDQ0NDQ0NDQ0NDQ0NDQ0"
                   "NDQ0NDWlnc3RpZ2VyIg0KIkU6XNJTgAAAAGxlXEvDtm5pDQ0NDQ0NDQ0NDQ0NDQ0NDQ0NDSIjIiINCg"
                   "==")
            << QStringList{Texts::textCannotBeSaved(QStringLiteral("igstiger\""))} << true;
    }

    void foundByTheFuzzer()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, expectedSaveMessages);
        QFETCH(bool, stillDamaged);
        RegistryFixture f;
        f.folder.writeListFileBytes(file);

        ReadListFile(f.holding);
        QVERIFY(!f.holding.error.isSet());
        QCOMPARE((f.holding.SlotCount - 2) % 10, 0);
        QCOMPARE(f.holding.Slots.limit(), f.holding.SlotCount + 10);
        const QStringList stored = storedItems(f.holding);
        const QStringList listed = f.namesList.items;

        f.messages.messages.clear();
        SaveAndReload(f.holding);
        QCOMPARE(f.messages.messages, expectedSaveMessages);
        QVERIFY(!f.holding.error.isSet());
        QCOMPARE(storedItems(f.holding), stored);
        QCOMPARE(f.namesList.items, listed);
        if (!expectedSaveMessages.isEmpty()) {
            QCOMPARE(f.folder.listFileBytes(), file);
            return;
        }
        RegistryFixture again;
        again.folder.writeListFileBytes(f.folder.listFileBytes());
        ReadListFile(again.holding);
        QCOMPARE(again.holding.listFile.damaged, stillDamaged);
        QCOMPARE(again.messages.messages.size(), stillDamaged ? 1 : 0);
        QCOMPARE(storedItems(again.holding), stored);
    }
};

TAVRIN_REGISTER_TEST(FuzzRegressionTest)
#include "FuzzRegressionTest.moc"
