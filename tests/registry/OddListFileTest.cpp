// List files that hold bytes but no list: a byte-order mark alone or cut short, a lone quote,
// text that does not decode. Each is said to be unreadable as a list (never "not found") and is
// kept whole as a backup before the first save writes over it.
#include "RegistryTestHelpers.h"
#include "support/TestMain.h"

#include "holding/Texts.h"
#include "registry/ReadListFile.h"
#include "registry/SaveAndReload.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

class OddListFileTest : public QObject
{
    Q_OBJECT

private slots:
    void oddFilesAreKeptBeforeTheFirstSave_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("UTF-16 mark and half a character") << QByteArray("\xFF\xFE\x00", 3);
        QTest::newRow("UTF-16 mark alone") << QByteArray("\xFF\xFE");
        QTest::newRow("big-endian UTF-16 mark alone") << QByteArray("\xFE\xFF");
        QTest::newRow("UTF-8 mark alone") << QByteArray("\xEF\xBB\xBF");
        QTest::newRow("a lone quote") << QByteArray("\"");
        QTest::newRow("one letter") << QByteArray("x");
        QTest::newRow("UTF-8 that does not decode") << QByteArray("\xEF\xBB\xBF\xC3\x28\xFF");
        QTest::newRow("UTF-16 with a lone surrogate")
            << QByteArray("\xFF\xFE\x22\x00\x00\xD8\x22\x00", 8);
    }

    void oddFilesAreKeptBeforeTheFirstSave()
    {
        QFETCH(QByteArray, bytes);
        RegistryFixture f;
        f.folder.writeListFileBytes(bytes);
        ReadListFile(f.holding);
        QCOMPARE(f.messages.messages.size(), 1);
        QVERIFY(!f.messages.messages.contains(Texts::listFileNotFound(f.holding.GameFolder)));
        QCOMPARE(f.holding.listFile.backupName, QStringLiteral("Tavrin.txt.bak"));
        QVERIFY(f.messages.messages.constFirst().contains(QStringLiteral("Tavrin.txt.bak")));

        f.messages.messages.clear();
        f.holding.Slots.set(f.holding.SlotCount, QStringLiteral("Typed title"));
        SaveAndReload(f.holding);
        QCOMPARE(f.messages.messages, QStringList());
        QCOMPARE(f.folder.readFile(QStringLiteral("Tavrin.txt.bak")), bytes);
        QVERIFY(f.folder.listFileLines().contains(QStringLiteral("Typed title")));
    }

    // An empty file holds nothing to keep: it reads as a missing one.
    void anEmptyFileIsNotKept()
    {
        RegistryFixture f;
        f.folder.writeListFileBytes({});
        ReadListFile(f.holding);
        QCOMPARE(f.messages.messages, QStringList{Texts::listFileNotFound(f.holding.GameFolder)});
        SaveAndReload(f.holding);
        QVERIFY(!f.folder.exists(QStringLiteral("Tavrin.txt.bak")));
    }
};

TAVRIN_REGISTER_TEST(OddListFileTest)
#include "OddListFileTest.moc"
