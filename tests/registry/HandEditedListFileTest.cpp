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
        QTest::newRow("a blank line between records") << twoRecords("\r\n", {});
        QTest::newRow("text after a closing quote") << twoRecords({}, "\"First\" (v2, fixed)\r\n");
        QTest::newRow("quotes inside a title")
            << twoRecords({}, "\"The \"Desert Fox\" campaign\"\r\n");
        QTest::newRow("doubled quotes") << twoRecords({}, "\"The \"\"Fox\"\"\"\r\n");
        QTest::newRow("a word after the quotes") << twoRecords({}, "\"Title\" v2\r\n");
        QTest::newRow("an item longer than any path")
            << twoRecords({}, '"' + QByteArray(32768, 'x') + "\"\r\n");
    }

    void handEditsAreDamagedAndKept()
    {
        QFETCH(QByteArray, bytes);
        RegistryFixture f;
        f.folder.writeListFileBytes(bytes);
        ReadListFile(f.holding);
        QVERIFY(f.holding.listFile.damaged);
        QCOMPARE(f.messages.messages, QStringList{Texts::listFileDamaged("Tavrin.txt.bak")});

        f.messages.messages.clear();
        SaveAndReload(f.holding);
        QVERIFY(f.messages.messages.isEmpty());
        QCOMPARE(f.folder.readFile("Tavrin.txt.bak"), bytes);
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
