// List files edited by hand or by other programs: what the reading rule reads in a way the
// writer did not mean is flagged damaged and kept whole in a backup before the first save; a file
// changed while the program runs is kept aside before a save; a file that cannot be read is
// never overwritten.
#include "RegistryTestHelpers.h"
#include "support/Permissions.h"
#include "support/TestMain.h"
#include "support/Unprivileged.h"

#include "holding/Texts.h"
#include "registry/ReadListFile.h"
#include "registry/SaveAndReload.h"

#include <QFile>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

QByteArray quoted(const QStringList& items)
{
    QByteArray bytes;
    for (const QString& item : items)
        bytes.append('"' + item.toLatin1() + "\"\r\n");
    return bytes;
}

QByteArray twoRecords(const QByteArray& between, const QByteArray& firstTitleLine)
{
    const QStringList first = listFileItems({{"First", {"C:\\A\\Equip97.eqp"}}}).mid(1, 10);
    const QStringList second = listFileItems({{"Second", {"C:\\B\\Equip97.eqp"}}}).mid(1, 10);
    QByteArray bytes = quoted({"22"});
    bytes += firstTitleLine.isEmpty() ? quoted(first.mid(0, 1)) : firstTitleLine;
    bytes += quoted(first.mid(1)) + between + quoted(second) + quoted({""});
    return bytes;
}

} // namespace

class HandEditedListFileTest : public QObject
{
    Q_OBJECT

private slots:
    void handEditsAreDamagedAndKept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString setAsideOnLine2 = Texts::listFileLinesSetAside({2}, 1, "Tavrin.txt.bak");
        QTest::newRow("a blank line between records")
            << twoRecords("\r\n", {}) << Texts::listFileLinesSetAside({12}, 1, "Tavrin.txt.bak");
        QTest::newRow("text after a closing quote")
            << twoRecords({}, "\"First\" (v2, fixed)\r\n") << setAsideOnLine2;
        QTest::newRow("quotes inside a title")
            << twoRecords({}, "\"The \"Desert Fox\" campaign\"\r\n") << setAsideOnLine2;
        QTest::newRow("doubled quotes")
            << twoRecords({}, "\"The \"\"Fox\"\"\"\r\n") << setAsideOnLine2;
        QTest::newRow("a word after the quotes")
            << twoRecords({}, "\"Title\" v2\r\n") << setAsideOnLine2;
        QTest::newRow("an item longer than any path")
            << twoRecords({}, '"' + QByteArray(32768, 'x') + "\"\r\n")
            << Texts::listFileDamaged("Tavrin.txt.bak");
    }

    void handEditsAreDamagedAndKept()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        RegistryFixture f;
        f.folder.writeListFileBytes(bytes);
        ReadListFile(f.holding);
        QVERIFY(f.holding.listFile.damaged);
        QCOMPARE(f.messages.messages, QStringList{message});

        f.messages.messages.clear();
        SaveAndReload(f.holding);
        QVERIFY(f.messages.messages.isEmpty());
        QCOMPARE(f.folder.readFile("Tavrin.txt.bak"), bytes);
    }

    // A line that holds no item, or text after an item's closing quote, costs that text alone:
    // each campaign keeps its own title and files, found again by the written file's one item
    // per line. The saved file is sound, so the next start says nothing and makes no backup.
    void aStrayLineCostsOnlyItself_data()
    {
        const QList<RecordItems> four{{"One", {"C:\\A\\Equip97.eqp", "C:\\A\\Misc.txt"}},
                                      {"Two", {"C:\\B\\Equip97.eqp"}},
                                      {"Three", {}},
                                      {"Four", {"C:\\D\\Equip97.eqp", "", "C:\\D\\Names.txt"}}};
        const QByteArray sound = quoted(listFileItems(four));
        const auto lineStart = [&](int line) { // 1-based
            qsizetype at = 0;
            for (int i = 1; i < line; ++i)
                at = sound.indexOf('\n', at) + 1;
            return at;
        };
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<qsizetype>>("strayLines");
        QTest::addColumn<QStringList>("expected");
        const QStringList items = listFileItems(four);
        QTest::newRow("a comment line at the top")
            << "; my campaigns, do not edit\r\n" + sound << QList<qsizetype>{1} << items;
        QTest::newRow("a comment line in the middle")
            << QByteArray(sound).insert(lineStart(22), "Kursk needs the 1.02 patch\r\n")
            << QList<qsizetype>{22} << items;
        QTest::newRow("a blank line in the middle")
            << QByteArray(sound).insert(lineStart(15), "\r\n") << QList<qsizetype>{15} << items;
        QTest::newRow("text after a title's quote")
            << QByteArray(sound).replace("\"One\"\r\n", "\"One\" (v2, fixed)\r\n")
            << QList<qsizetype>{2} << items;
        QTest::newRow("three of them")
            << "\r\n" + QByteArray(sound).insert(lineStart(32), "\r\n-- Four --\r\n")
            << QList<qsizetype>{1, 33, 34} << items;
    }

    void aStrayLineCostsOnlyItself()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<qsizetype>, strayLines);
        QFETCH(QStringList, expected);
        RegistryFixture f;
        f.folder.writeListFileBytes(bytes);
        ReadListFile(f.holding);
        QCOMPARE(f.messages.messages,
                 QStringList{Texts::listFileLinesSetAside(
                     std::vector<qsizetype>(strayLines.begin(), strayLines.end()),
                     strayLines.size(), "Tavrin.txt.bak")});
        QCOMPARE(f.holding.SlotCount, expected.size());
        for (SlotIndex i = 2; i <= f.holding.SlotCount; ++i)
            QCOMPARE(f.holding.Slots(i), expected.value(i - 1));
        QCOMPARE(f.namesList.items, (QStringList{"", "Four", "One", "Three", "Two"}));

        f.messages.messages.clear();
        SaveAndReload(f.holding);
        QVERIFY(f.messages.messages.isEmpty());
        QCOMPARE(f.folder.readFile("Tavrin.txt.bak"), bytes);
        QCOMPARE(f.folder.listFileLines(), expected);

        RegistryFixture next;
        next.folder.writeListFileBytes(f.folder.listFileBytes());
        ReadListFile(next.holding);
        QVERIFY(next.messages.messages.isEmpty());
        QVERIFY(!next.holding.listFile.damaged);
        f.holding.Slots.set(2, QStringLiteral("Renamed"));
        SaveAndReload(f.holding);
        QVERIFY(f.messages.messages.isEmpty());
        QVERIFY(!f.folder.exists("Tavrin.txt.bak2"));
    }

    // Where the lines do not give each item its place, nothing claims the campaigns were kept.
    void itemsOutOfTheirLinesAreSaidToBe()
    {
        RegistryFixture f;
        f.folder.writeListFileBytes("\"12\"\r\n\"One\",\"Two\",\"Three\"\r\n");
        ReadListFile(f.holding);
        QCOMPARE(f.messages.messages, QStringList{Texts::listFileDamagedShifted("Tavrin.txt.bak")});
    }

    // Backslashes in titles, commas, line breaks and empty records are all the program's own.
    void filesTheProgramWroteAreNeverFlagged()
    {
        RegistryFixture f;
        f.folder.writeListFile(listFileItems({{"Kursk \\ 1943, the north", {"C:\\K\\Equip97.eqp"}},
                                              {"", {}},
                                              {"Two\r\nlines", {"", "", "D:\\x,y\\Names.txt"}}},
                                             "Pending \\ title"));
        ReadListFile(f.holding);
        QVERIFY(f.messages.messages.isEmpty());
        QVERIFY(!f.holding.listFile.damaged);
    }

    void anOutsideEditIsKeptBeforeASave()
    {
        RegistryFixture f;
        f.folder.writeListFile(listFileItems({{"Mine", {"C:\\M\\Equip97.eqp"}}}));
        f.folder.writeFile("Tavrin.txt.bak", "an earlier backup");
        ReadListFile(f.holding);
        const QStringList theirs =
            listFileItems({{"Mine", {"C:\\M\\Equip97.eqp"}}, {"Theirs", {"C:\\T\\Equip97.eqp"}}});
        f.folder.writeListFile(theirs);
        const QByteArray theirBytes = f.folder.listFileBytes();

        f.holding.Slots.set(2, QStringLiteral("Renamed"));
        SaveAndReload(f.holding);
        QCOMPARE(f.messages.messages,
                 QStringList{Texts::listFileChangedOutside("Tavrin.txt.bak2")});
        QCOMPARE(f.folder.readFile("Tavrin.txt.bak2"), theirBytes);
        QCOMPARE(f.folder.readFile("Tavrin.txt.bak"), QByteArray("an earlier backup"));
        QCOMPARE(f.folder.listFileLines().value(1), QStringLiteral("Renamed"));

        // The reread took in what was saved: the next save finds the file as it left it.
        f.messages.messages.clear();
        f.holding.Slots.set(2, QStringLiteral("Renamed again"));
        SaveAndReload(f.holding);
        QVERIFY(f.messages.messages.isEmpty());
        QVERIFY(!f.folder.exists("Tavrin.txt.bak3"));
    }

    void aFileOnlyTouchedIsNoOutsideEdit()
    {
        RegistryFixture f;
        f.folder.writeListFile(listFileItems({{"Mine", {}}}));
        ReadListFile(f.holding);
        QFile file(f.folder.fileSystemPath("Tavrin.txt"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
        file.close();
        SaveAndReload(f.holding);
        QVERIFY(f.messages.messages.isEmpty());
        QVERIFY(!f.folder.exists("Tavrin.txt.bak"));
    }

    // Another copy took the backup name the message gave: that file is never replaced.
    void aDamagedFilesBackupTakesAFreeName()
    {
        RegistryFixture f;
        const QByteArray damaged = quoted({"12", "Title", "no backslash"});
        f.folder.writeListFileBytes(damaged);
        ReadListFile(f.holding);
        QCOMPARE(f.holding.listFile.backupName, QStringLiteral("Tavrin.txt.bak"));
        f.folder.writeFile("Tavrin.txt.bak", "taken meanwhile");
        SaveAndReload(f.holding);
        QCOMPARE(f.folder.readFile("Tavrin.txt.bak"), QByteArray("taken meanwhile"));
        QCOMPARE(f.folder.readFile("Tavrin.txt.bak2"), damaged);
        // The start named another file: the user is told where the copy went.
        QCOMPARE(f.messages.messages.value(1),
                 Texts::damagedListFileKeptElsewhere("Tavrin.txt.bak2", "Tavrin.txt.bak"));
    }

#ifdef Q_OS_UNIX
    // Root reads every file, so the unreadable file is tried as an unprivileged user. (Windows
    // has no read permission that QFile::setPermissions() could take away.)
    void anUnreadableListFileIsNeverOverwritten()
    {
        RegistryFixture f;
        f.folder.writeListFile(listFileItems({{"Mine", {"C:\\M\\Equip97.eqp"}}}));
        const QByteArray before = f.folder.listFileBytes();
        const QString path = f.holding.GameFolder + "\\Tavrin.txt";
        openToEveryone(f.folder.fileSystemPath());
        QFile::setPermissions(f.folder.fileSystemPath("Tavrin.txt"), writable);
        const bool asExpected = runUnprivileged([&] {
            ReadListFile(f.holding);
            const bool told =
                f.messages.messages ==
                QStringList{Texts::listFileUnreadable(path, QStringLiteral("Permission denied"))};
            f.messages.messages.clear();
            f.holding.Slots.set(2, QStringLiteral("Typed title"));
            SaveAndReload(f.holding);
            return told &&
                   f.messages.messages == QStringList{Texts::listFileNotSavedUnreadable(path)} &&
                   f.namesList.items == QStringList{"Typed title"};
        });
        QFile::setPermissions(f.folder.fileSystemPath("Tavrin.txt"),
                              QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(asExpected);
        QCOMPARE(f.folder.listFileBytes(), before);
        QVERIFY(!f.folder.exists("Tavrin.txt.bak"));
    }
#endif
};

TAVRIN_REGISTER_TEST(HandEditedListFileTest)
#include "HandEditedListFileTest.moc"
