#include "RegistryTestHelpers.h"
#include "support/TestMain.h"
#include "support/Unprivileged.h"

#include "holding/Texts.h"
#include "registry/ReadListFile.h"
#include "registry/SaveAndReload.h"

#include <QFile>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

class ReadListFileTest : public QObject
{
    Q_OBJECT

private slots:
    void countOnlyGivesAnEmptyRegistry()
    {
        RegistryFixture f;
        f.folder.writeListFileBytes("\"2\"\r\n");
        ReadListFile(f.holding);
        QCOMPARE(f.holding.SlotCount, 2);
        QCOMPARE(f.holding.SlotLimit, 12);
        QCOMPARE(f.holding.Slots.limit(), 12);
        QCOMPARE(f.namesList.items, QStringList{""});
        QCOMPARE(f.messages.messages, QStringList{});
        QVERIFY(!f.holding.listFile.damaged);
    }

    void oneCampaign()
    {
        RegistryFixture f;
        const QStringList files{"D:\\Camp\\Equip97.eqp", "D:\\Camp\\Equip97.txt"};
        f.folder.writeListFile(listFileItems({{"Bulge, 1944", files}}));
        QCOMPARE(f.folder.listFileLines().size(), 12);
        ReadListFile(f.holding);
        QCOMPARE(f.holding.SlotCount, 12);
        QCOMPARE(f.holding.SlotLimit, 22);
        QCOMPARE(f.holding.CurrentText, QStringLiteral("12"));
        QCOMPARE(f.holding.Slots(2), QStringLiteral("Bulge, 1944"));
        QCOMPARE(f.holding.Slots(3), files[0]);
        QCOMPARE(f.holding.Slots(4), files[1]);
        QCOMPARE(f.holding.Slots(5), QString());
        QCOMPARE(f.holding.Slots(23), QString()); // past the limit: no slot
        QCOMPARE(f.namesList.items, (QStringList{"", "Bulge, 1944"}));
        QVERIFY(f.messages.messages.isEmpty());
    }

    void missingOrEmptyFileGivesAnEmptyRegistry_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << false;
        QTest::newRow("empty") << true;
    }

    void missingOrEmptyFileGivesAnEmptyRegistry()
    {
        QFETCH(bool, exists);
        RegistryFixture f;
        if (exists)
            f.folder.writeListFileBytes({});
        ReadListFile(f.holding);
        QCOMPARE(f.messages.messages, QStringList{Texts::listFileNotFound(f.holding.GameFolder)});
        QCOMPARE(f.holding.SlotCount, 2);
        QCOMPARE(f.holding.SlotLimit, 12);
        QCOMPARE(f.namesList.items, QStringList{""});
        QVERIFY(!f.holding.error.isSet());
        QVERIFY(!f.holding.listFile.damaged);
    }

    // Text after the last record (an end-of-file mark, a comment) is only in the backup: the
    // next campaign registered must not take it as its files.
    void surplusItemsAreLeftOutOfThePendingRecord_data()
    {
        QTest::addColumn<QStringList>("surplus");
        QTest::newRow("an end-of-file mark") << QStringList{"\x1A"};
        QTest::newRow("a comment line") << QStringList{"written by hand, do not edit"};
        // With the empty pending name, fewer than the ten items of a whole record.
        QStringList eight;
        for (int i = 1; i <= 8; ++i)
            eight.append(QStringLiteral("extra %1").arg(i));
        QTest::newRow("eight items") << eight;
    }

    void surplusItemsAreLeftOutOfThePendingRecord()
    {
        QFETCH(QStringList, surplus);
        RegistryFixture f;
        QStringList items = listFileItems({{"Title", {"a\\1"}}});
        items.append(surplus);
        f.folder.writeListFile(items);
        const QByteArray original = f.folder.listFileBytes();
        ReadListFile(f.holding);
        QCOMPARE(f.holding.SlotCount, 12);
        for (SlotIndex i = 13; i <= 23; ++i)
            QCOMPARE(f.holding.Slots(i), QString());
        QVERIFY(f.holding.listFile.damaged);
        QCOMPARE(f.messages.messages, QStringList{Texts::listFileDamaged("Tavrin.txt.bak") +
                                                  Texts::listFileSurplusLeftOut()});

        SaveAndReload(f.holding);
        QCOMPARE(f.folder.readFile("Tavrin.txt.bak"), original);
        QCOMPARE(f.folder.listFileLines(), listFileItems({{"Title", {"a\\1"}}}));
    }

    // Whole records past what the count says are kept, so that the next save keeps their files.
    void countSmallerThanTheRecordsHeld()
    {
        RegistryFixture f;
        QStringList items = listFileItems({{"First", {"a\\1"}}, {"Second", {"b\\2", "b\\3"}}});
        items[0] = QStringLiteral("12");
        f.folder.writeListFile(items);
        ReadListFile(f.holding);
        QCOMPARE(f.holding.SlotCount, 22);
        QCOMPARE(f.holding.Slots(14), QStringLiteral("b\\3"));
        QCOMPARE(f.namesList.items, (QStringList{"", "First", "Second"}));
        QCOMPARE(f.messages.messages, QStringList{Texts::listFileDamaged("Tavrin.txt.bak")});

        SaveAndReload(f.holding);
        items[0] = QStringLiteral("22");
        QCOMPARE(f.folder.listFileLines(), items);
    }

    void emptySurplusItemsAreSound()
    {
        RegistryFixture f;
        QStringList items = listFileItems({{"Title", {}}});
        items << ""
              << "";
        f.folder.writeListFile(items);
        ReadListFile(f.holding);
        QVERIFY(!f.holding.listFile.damaged);
        QVERIFY(f.messages.messages.isEmpty());
    }

    void fileLackingOnlyItsPendingNameIsSound()
    {
        RegistryFixture f;
        QStringList items = listFileItems({{"Title", {"a\\1"}}});
        items.removeLast();
        f.folder.writeListFile(items);
        ReadListFile(f.holding);
        QCOMPARE(f.holding.SlotCount, 12);
        QVERIFY(!f.holding.listFile.damaged);
        QVERIFY(f.messages.messages.isEmpty());
    }

    void damagedFilesKeepWhatTheyHold_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<qsizetype>("slotCount");
        QTest::addColumn<QStringList>("titles");

        const QStringList two = listFileItems({{"One", {"x\\a"}}, {"Two", {"y\\b"}}});
        const QStringList titles{"", "One", "Two"};
        const auto withCount = [](QStringList items, const QString& count) {
            items[0] = count;
            return items;
        };
        QTest::newRow("first item not a number")
            << withCount(two, "Panzer") << qsizetype(22) << titles;
        QTest::newRow("negative count") << withCount(two, "-8") << qsizetype(22) << titles;
        QTest::newRow("count not 2 + 10k") << withCount(two, "15") << qsizetype(22) << titles;
        QTest::newRow("fractional count") << withCount(two, "22.5") << qsizetype(22) << titles;
        QTest::newRow("huge count") << withCount(two, "2000000000") << qsizetype(22) << titles;
        // The second record's title and two of its files.
        QTest::newRow("truncated") << withCount(two.mid(0, 14), "32") << qsizetype(22) << titles;
        QTest::newRow("count with nothing after it")
            << QStringList{"42"} << qsizetype(2) << QStringList{""};
    }

    void damagedFilesKeepWhatTheyHold()
    {
        QFETCH(QStringList, items);
        QFETCH(qsizetype, slotCount);
        QFETCH(QStringList, titles);
        RegistryFixture f;
        f.folder.writeListFile(items);
        const QByteArray original = f.folder.listFileBytes();

        ReadListFile(f.holding);
        QCOMPARE(f.holding.SlotCount, slotCount);
        QCOMPARE(f.holding.SlotLimit, slotCount + 10);
        QCOMPARE(f.holding.Slots.limit(), slotCount + 10);
        QCOMPARE(f.namesList.items, titles);
        QCOMPARE(f.messages.messages, QStringList{Texts::listFileDamaged("Tavrin.txt.bak")});
        QVERIFY(!f.holding.error.isSet());
        QVERIFY(!f.folder.exists("Tavrin.txt.bak"));

        // The first save keeps a copy of the damaged file; later saves leave that copy alone.
        SaveAndReload(f.holding);
        QCOMPARE(f.folder.readFile("Tavrin.txt.bak"), original);
        QCOMPARE(f.folder.listFileLines().size(), slotCount);
        QCOMPARE(f.folder.listFileLines().value(0), QString::number(slotCount));
        SaveAndReload(f.holding);
        QCOMPARE(f.folder.readFile("Tavrin.txt.bak"), original);
        QVERIFY(!f.folder.exists("Tavrin.txt.bak2"));
        QCOMPARE(f.messages.messages.size(), 1);
    }

    void backupNeverReplacesAnEarlierOne()
    {
        RegistryFixture f;
        f.folder.writeFile("Tavrin.txt.bak", "earlier");
        f.folder.writeListFile({"7", "x"});
        ReadListFile(f.holding);
        QCOMPARE(f.messages.messages, QStringList{Texts::listFileDamaged("Tavrin.txt.bak2")});
        SaveAndReload(f.holding);
        QCOMPARE(f.folder.readFile("Tavrin.txt.bak"), QByteArray("earlier"));
        QCOMPARE(f.folder.readFile("Tavrin.txt.bak2"), QByteArray("\"7\"\r\n\"x\"\r\n"));
    }

    // A folder where no backup can be made, around a writable list file: as an unprivileged
    // user, since root may write anywhere.
    void damagedFileThatCannotBeKeptIsNotOverwritten()
    {
#ifdef Q_OS_WIN
        QSKIP("Wine maps a folder's permission bits to no access right: it cannot refuse a new "
              "file");
#endif
        RegistryFixture f;
        f.folder.writeListFile({"7", "Only title"});
        const QByteArray original = f.folder.listFileBytes();
        QFile::setPermissions(f.folder.fileSystemPath("Tavrin.txt"), QFile::Permissions(0x6666));
        QFile::setPermissions(f.folder.fileSystemPath(), QFile::Permissions(0x5555));
        ReadListFile(f.holding);
        const bool asExpected = runUnprivileged([&] {
            f.holding.Slots.set(2, QStringLiteral("Edited"));
            SaveAndReload(f.holding);
            return f.messages.messages ==
                       QStringList{Texts::listFileDamaged("Tavrin.txt.bak"),
                                   Texts::listFileBackupFailed("Tavrin.txt.bak")} &&
                   f.folder.listFileBytes() == original && !f.folder.exists("Tavrin.txt.bak") &&
                   f.holding.Slots(2) == QStringLiteral("Only title");
        });
        openToEveryone(f.folder.fileSystemPath());
        QVERIFY(asExpected);
    }

    void byteOrderMarkFileIsWrittenBackInTheCodePage()
    {
        RegistryFixture f;
        f.folder.writeListFileBytes("\xEF\xBB\xBF\"12\"\r\n\"K\xC3\xB6nig\"\r\n" +
                                    QByteArray("\"\"\r\n").repeated(10));
        ReadListFile(f.holding);
        QCOMPARE(f.holding.Slots(2), QString::fromUtf8("König"));
        QVERIFY(f.messages.messages.isEmpty());
        SaveAndReload(f.holding);
        QVERIFY(f.folder.listFileBytes().startsWith("\"12\"\r\n\"K\xF6nig\"\r\n"));
        QCOMPARE(f.holding.Slots(2), QString::fromUtf8("König"));
    }
};

TAVRIN_REGISTER_TEST(ReadListFileTest)
#include "ReadListFileTest.moc"
