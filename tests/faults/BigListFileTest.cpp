// List files far larger than any registry: items beyond the store are read without being kept,
// and a start-up on 50 MiB takes seconds, not minutes.
#include "FaultFixture.h"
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
        QTest::newRow("a sound count") << QByteArray("\"2\"\r\n") + commas << false;
        QTest::newRow("no count, a title at the end")
            << QByteArray("x\r\n") + commas + "\"Last\"" << true;
    }

    void fiftyMebibytesOfEmptyItems()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, damaged);
        GameFolderRun f;
        f.folder.writeListFileBytes(bytes);
        QElapsedTimer timer;
        timer.start();
        ReadListFile(f.holding);
        // Generous, for the sanitizer build; the normal build takes well under a second.
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(f.holding.SlotCount, 2);
        QCOMPARE(f.holding.Slots.limit(), 12);
        QCOMPARE(f.holding.listFile.damaged, damaged);
        QCOMPARE(f.namesList.items, QStringList{damaged ? "Last" : ""});
    }
};

TAVRIN_REGISTER_TEST(BigListFileTest)
#include "BigListFileTest.moc"
