// List files far larger than any registry: items beyond the store are read without being kept,
// and a start-up on 50 MiB takes seconds, not minutes.
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/Sanitized.h"
#include "support/TestMain.h"

#include "holding/Texts.h"
#include "registry/ReadListFile.h"

#include <QElapsedTimer>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

class BigListFileTest : public QObject
{
    Q_OBJECT

private slots:
    void fiftyMebibytesOfEmptyItems_data()
    {
        const QByteArray commas(50 * 1024 * 1024, ',');
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<SlotIndex>("slotCount");
        QTest::newRow("a sound count") << QByteArray("\"2\"\r\n") + commas << false << SlotIndex(2);
        QTest::newRow("no count, a title at the end")
            << QByteArray("x\r\n") + commas + "\"Last\"" << true << SlotIndex(2);
        // Millions of whole records past the count: a damaged file keeps 100,000 of them, and the
        // message says how many more the file holds.
        QTest::newRow("one-letter items")
            << QByteArray("\"2\"\r\n") + QByteArray("x,").repeated(25 * 1024 * 1024) << true
            << SlotIndex(2 + 10 * 100000);
    }

    void fiftyMebibytesOfEmptyItems()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, damaged);
        QFETCH(SlotIndex, slotCount);
        GameFolderRun f;
        f.folder.writeListFileBytes(bytes);
        QElapsedTimer timer;
        timer.start();
        ReadListFile(f.holding);
        // Far above what one pass takes (a few seconds in the normal build, several times that
        // under the sanitizer on a busy machine), far below what a pass per item would take.
        const qint64 limit = sanitized ? 60000 : 10000;
        QVERIFY2(timer.elapsed() < limit, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(f.holding.SlotCount, slotCount);
        QCOMPARE(f.holding.Slots.limit(), slotCount + 10);
        QCOMPARE(f.holding.listFile.damaged, damaged);
        QCOMPARE(f.namesList.items.size(), (slotCount - 2) / 10 + 1);
        if (slotCount == 2)
            QCOMPARE(f.namesList.items, QStringList{damaged ? "Last" : ""});
        else // every pair of bytes an item, ten items a record
            QCOMPARE(f.messages.messages,
                     QStringList{Texts::listFileDamagedPastBound(
                         "Tavrin.txt.bak", 100000, (bytes.size() - 5) / 20 - 100000)});
    }
};

TAVRIN_REGISTER_TEST(BigListFileTest)
#include "BigListFileTest.moc"
