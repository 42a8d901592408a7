// List files of tens of MiB read under a memory limit of a small multiple of their size, each
// in a child process of its own, so that a store that outgrows its file fails the test instead
// of only slowing it down. A file that does not fit is refused with a message and left alone.
#include "MemoryLimit.h"
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/Sanitized.h"
#include "support/TestMain.h"

#include "holding/RecordLayout.h"
#include "holding/Texts.h"
#include "registry/ReadListFile.h"
#include "registry/SaveAndReload.h"

#include <QFile>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

constexpr qsizetype mebibyte = 1024 * 1024;

// Campaigns as players name them, each with four or five of the game's files.
QByteArray titlesAndPaths(qsizetype size)
{
    QByteArray records;
    qsizetype campaigns = 0;
    static const char* const names[] = {"Equip97.eqp", "Equip97.txt", "Misc.txt", "Names.txt",
                                        "Icons.shp"};
    while (records.size() < size) {
        const QByteArray folder =
            "D:\\Games\\PG2\\Campaigns\\Campaign " + QByteArray::number(campaigns) + " (1943)\\";
        records += "\"Kursk, the northern face, part " + QByteArray::number(campaigns) + "\"\r\n";
        for (int i = 0; i < 9; ++i)
            records += i < 4 + campaigns % 2 ? '"' + folder + names[i] + "\"\r\n" : "\"\"\r\n";
        ++campaigns;
    }
    return '"' + QByteArray::number(nameSlotOfRecord(campaigns)) + "\"\r\n" + records + "\"\"\r\n";
}

// Items of one letter each, as many as the count says.
QByteArray oneLetterItems(qsizetype size)
{
    const qsizetype records = size / 20;
    return '"' + QByteArray::number(nameSlotOfRecord(records)) + "\"\r\n" +
           QByteArray("x,").repeated(records * slotsPerRecord + 1);
}

QByteArray oneHugeItem(qsizetype size)
{
    return "\"12\"\r\n\"" + QByteArray(size, 'a') + "\"\r\n";
}

QByteArray emptyItemsPastAHugeCount(qsizetype size)
{
    return "\"2000000002\"\r\n" + QByteArray(size, ',');
}

} // namespace

class MemoryBoundTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
#ifndef Q_OS_LINUX
        QSKIP("The memory limit is set with the Linux data limit");
#endif
        if (sanitized)
            QSKIP("The address sanitizer reserves its own memory beyond any limit");
    }

    void readsWithinAMultipleOfTheFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("multiple");
        QTest::addColumn<SlotIndex>("slotCount");
        const QByteArray titles = titlesAndPaths(32 * mebibyte);
        const QByteArray letters = oneLetterItems(32 * mebibyte);
        QTest::newRow("titles and paths")
            << titles << 3 << QByteArray(titles.mid(1, titles.indexOf('"', 1) - 1)).toLongLong();
        QTest::newRow("one-letter items, a true count")
            << letters << 12
            << QByteArray(letters.mid(1, letters.indexOf('"', 1) - 1)).toLongLong();
        QTest::newRow("one huge item") << oneHugeItem(64 * mebibyte) << 12 << SlotIndex(2);
        QTest::newRow("empty items past a huge count")
            << emptyItemsPastAHugeCount(64 * mebibyte) << 12 << SlotIndex(2);
    }

    void readsWithinAMultipleOfTheFile()
    {
#ifdef Q_OS_LINUX
        QFETCH(QByteArray, bytes);
        QFETCH(int, multiple);
        QFETCH(SlotIndex, slotCount);
        GameFolderRun f;
        f.folder.writeListFileBytes(bytes);
        const qint64 fileSize = bytes.size();
        bytes.clear();
        // A little room for the reading block and the names list's own growth.
        const int status = runWithinMemory(multiple * fileSize + 8 * mebibyte, [&] {
            ReadListFile(f.holding);
            return f.holding.SlotCount == slotCount && !f.holding.listFile.unreadable;
        });
        QCOMPARE(status, 0);
#endif
    }

    // Too little memory for the store: the file is named, left as it is, and never written.
    void aFileTooLargeForMemoryIsLeftAlone()
    {
#ifdef Q_OS_LINUX
        GameFolderRun f;
        f.folder.writeListFileBytes(titlesAndPaths(16 * mebibyte));
        const QByteArray before = f.folder.listFileBytes();
        const QString path = f.holding.GameFolder + QStringLiteral("\\Tavrin.txt");
        const int status = runWithinMemory(4 * mebibyte, [&] {
            ReadListFile(f.holding);
            const bool refused =
                f.messages.messages == QStringList{Texts::listFileTooLarge(path)} &&
                f.holding.SlotCount == firstNameSlot;
            f.messages.messages.clear();
            f.holding.Slots.set(2, QStringLiteral("Typed title"));
            SaveAndReload(f.holding);
            return refused &&
                   f.messages.messages == QStringList{Texts::listFileNotSavedUnreadable(path)};
        });
        QCOMPARE(status, 0);
        QCOMPARE(f.folder.listFileBytes(), before);
        QVERIFY(!f.folder.exists("Tavrin.txt.bak"));
#endif
    }
};

TAVRIN_REGISTER_TEST(MemoryBoundTest)
#include "MemoryBoundTest.moc"
