/*
 * Checks what reaches the list file, the slots, the names list and the messages when an edited
 * store is saved. The usual path is to put a list file in the fixture's folder, load it with
 * ReadListFile, change a slot in memory, call SaveAndReload and compare those places. The load
 * comes before the edit, because a save checks the file against what was last read or written.
 * Each test builds its own RegistryFixture, so none depends on files another one left.
 */
#include "RegistryTestHelpers.h"
#include "support/Permissions.h"
#include "support/TestMain.h"
#include "support/Unprivileged.h"

#include "holding/Texts.h"
#include "registry/ReadListFile.h"
#include "registry/SaveAndReload.h"

#include <QFile>
#include <QStringDecoder>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

class SaveAndReloadTest : public QObject
{
    Q_OBJECT

private slots:
    // Slots count from 1 and lines from 0, so slot 13 is lines[12]. The 22 items are the count,
    // two blocks of ten that each start with a title (slots 2 to 11 and 12 to 21), and one empty
    // item at the end.
    void writesTheCountAndExactlySlotCountItems()
    {
        RegistryFixture f;
        f.folder.writeListFile(
            listFileItems({{"Zeta, the last", {"C:\\z\\Equip97.eqp"}}, {"alpha", {}}}));
        ReadListFile(f.holding);
        // Slot 1 holds the item count. The save has to work it out anew, so this text must not
        // reach the file or survive in the slot.
        f.holding.Slots.set(1, QStringLiteral("stale"));
        f.holding.Slots.set(13, QStringLiteral("C:\\a\\Names.txt"));
        // An entry is selected first so that the -1 below proves that the save clears the
        // selection.
        f.namesList.select(QStringLiteral("alpha"));

        SaveAndReload(f.holding);
        const QStringList lines = f.folder.listFileLines();
        QCOMPARE(lines.size(), 22);
        QCOMPARE(lines[0], QStringLiteral("22"));
        QCOMPARE(lines[1], QStringLiteral("Zeta, the last"));
        QCOMPARE(lines[12], QStringLiteral("C:\\a\\Names.txt"));
        QCOMPARE(lines[21], QString());
        QVERIFY(f.folder.listFileBytes().endsWith("\"\"\r\n"));
        QCOMPARE(f.holding.Slots(1), QStringLiteral("22"));
        QCOMPARE(f.namesList.items, (QStringList{"", "Zeta, the last", "alpha"}));
        QCOMPARE(f.namesList.selectedIndex(), -1);
        QVERIFY(f.messages.messages.isEmpty());
    }

    // A list file written on another system (windows-1252, Windows paths) reads as it was
    // meant and is saved back byte for byte.
    void listFileFromAnotherSystemSurvivesASaveByteForByte()
    {
#ifdef Q_OS_WIN
        // Byte 0x80 is the euro sign in windows-1252, which makes it a quick probe for the code
        // page the bytes below are written in.
        if (QString(QStringDecoder(QStringConverter::System).decode(QByteArray("\x80"))) !=
            QChar(0x20AC))
            QSKIP("the system's ANSI code page is not windows-1252");
#endif
        // A hex escape in C++ takes in every hex digit that follows, so a letter from a to f right
        // after one is written as an escape too: \x63 is c, \x65 is e, \x41 is A and \x64 is d.
        const QByteArray bytes =
            "\"22\"\r\n"
            "\"\xC9t\xE9 1944: Br\xFC\x63ke, Stra\xDF\x65\"\r\n"
            "\"C:\\Games\\PG2\\Adler\\Equip97.eqp\"\r\n"
            "\"\\\\server\\games\\Adler\\Equip97.txt\"\r\n"
            "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
            "\"\x80 1940 \x93\x41\x64ler\x94 \x91II\x92\"\r\n"
            "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
            "\"\"\r\n";
        RegistryFixture f;
        f.folder.writeListFileBytes(bytes);
        ReadListFile(f.holding);
        QCOMPARE(f.holding.Slots(2),
                 QString::fromUtf16(u"\u00C9t\u00E9 1944: Br\u00FCcke, Stra\u00DFe"));
        QCOMPARE(f.holding.Slots(3), QStringLiteral("C:\\Games\\PG2\\Adler\\Equip97.eqp"));
        QCOMPARE(f.holding.Slots(4), QStringLiteral("\\\\server\\games\\Adler\\Equip97.txt"));
        QCOMPARE(f.holding.Slots(12),
                 QString::fromUtf16(u"\u20AC 1940 \u201CAdler\u201D \u2018II\u2019"));

        SaveAndReload(f.holding);
        QVERIFY(f.messages.messages.isEmpty());
        // Comparing raw bytes also covers the quotes, the line ends and the number of empty items,
        // which a comparison of slots would miss.
        QCOMPARE(f.folder.listFileBytes(), bytes);
    }

    void titleWithLineBreakSurvivesASave()
    {
        RegistryFixture f;
        f.folder.writeListFile(listFileItems({{"Two\r\nlines", {}}}));
        ReadListFile(f.holding);
        QCOMPARE(f.holding.Slots(2), QStringLiteral("Two\r\nlines"));
        SaveAndReload(f.holding);
        QCOMPARE(f.holding.Slots(2), QStringLiteral("Two\r\nlines"));
        // An empty slot 3 shows that the line break stayed inside the quoted title and did not
        // push "lines" into the next slot.
        QCOMPARE(f.holding.Slots(3), QString());
        QVERIFY(f.messages.messages.isEmpty());
    }

    // Root may write a read-only file, so this runs as an unprivileged user. The file is there:
    // "not found" would send the user looking for it.
    void readOnlyListFileIsToldOnceAsNotWrittenAndKept()
    {
        RegistryFixture f;
        f.folder.writeListFile(listFileItems({{"Old title", {}}}));
        const QByteArray before = f.folder.listFileBytes();
        openToEveryone(f.folder.fileSystemPath());
        // This comes after the folder is opened to everyone, so that the file ends up readable but
        // not writable for the user the lambda runs as.
        QFile::setPermissions(f.folder.fileSystemPath("Tavrin.txt"), readable);
        ReadListFile(f.holding);

        // The checks are joined into one bool because QCOMPARE and QVERIFY leave the function with
        // a plain return, which does not fit a lambda that returns a value.
        const bool asExpected = runUnprivileged([&] {
            f.holding.Slots.set(2, QStringLiteral("Edited title"));
            SaveAndReload(f.holding);
            const QString message =
                Texts::listFileNotWritten(QStringLiteral("The file is not writable"));
            // A refused save drops the edit: slot 2 and the names list go back to the title that
            // is still in the file.
            return f.messages.messages == QStringList{message} &&
                   f.folder.listFileBytes() == before &&
                   f.holding.Slots(2) == QStringLiteral("Old title") &&
                   f.namesList.items == QStringList({"", "Old title"}) && !f.holding.error.isSet();
        });
        QVERIFY(asExpected);
    }

    void textTheFileCannotHoldIsNotSaved_data()
    {
        QTest::addColumn<QString>("title");
        // Items stand between double quotes in the file, so a quote inside a title could not be
        // told from the closing one.
        QTest::newRow("double quote") << QStringLiteral("The \"Ace\"");
        QTest::newRow("outside the code page") << QStringLiteral("Ω Omega");
    }

    void textTheFileCannotHoldIsNotSaved()
    {
        QFETCH(QString, title);
        RegistryFixture f;
        f.folder.writeListFile(listFileItems({{"Old title", {}}}));
        const QByteArray before = f.folder.listFileBytes();
        ReadListFile(f.holding);
        f.holding.Slots.set(2, title);
        SaveAndReload(f.holding);
        QCOMPARE(f.messages.messages, QStringList{Texts::textCannotBeSaved(title)});
        QCOMPARE(f.folder.listFileBytes(), before);
        QCOMPARE(f.holding.Slots(2), QStringLiteral("Old title"));
        QCOMPARE(f.namesList.items, (QStringList{"", "Old title"}));
    }

    void missingGameFolderShowsBothMessagesAndKeepsTheStore()
    {
        RegistryFixture f;
        ReadListFile(f.holding);
        // Messages from the first read, made with no list file in the folder, would otherwise be
        // counted with those of the save.
        f.messages.messages.clear();
        f.holding.GameFolder = f.folder.pathText("gone");
        f.holding.Slots.set(2, QStringLiteral("Pending"));
        SaveAndReload(f.holding);
        const QString message = Texts::listFileNotFound(f.holding.GameFolder);
        QCOMPARE(f.messages.messages, (QStringList{message, message}));
        // Unlike a refused write, a missing folder leaves no file to go back to, so the unsaved
        // title has to stay in the slot.
        QCOMPARE(f.holding.Slots(2), QStringLiteral("Pending"));
        QCOMPARE(f.namesList.items, QStringList{"Pending"});
    }

    // A save is not read back: what it wrote is what the next save checks the file against, so
    // a second save is silent and another program's edit in between is kept. Both ways of
    // saving: a registration's and a review edit's.
    void aSaveIsWhatTheNextSaveChecks_data()
    {
        QTest::addColumn<bool>("reviewEdit");
        QTest::newRow("SaveStoreChange") << false;
        QTest::newRow("SaveAndReload") << true;
    }

    void aSaveIsWhatTheNextSaveChecks()
    {
        QFETCH(bool, reviewEdit);
        // Gives both ways of saving one signature. SaveAndReload yields no result here, so its
        // branch returns true and the comparisons after each call show whether it worked.
        const auto save = [reviewEdit](Holding& holding) {
            if (!reviewEdit)
                return SaveStoreChange(holding);
            SaveAndReload(holding);
            return true;
        };
        RegistryFixture f;
        f.folder.writeListFile(listFileItems({{"First", {}}}));
        ReadListFile(f.holding);
        f.holding.Slots.set(2, QStringLiteral("Renamed"));
        QVERIFY(save(f.holding));
        QCOMPARE(f.namesList.items, (QStringList{"", "Renamed"}));
        f.holding.Slots.set(2, QStringLiteral("Renamed again"));
        QVERIFY(save(f.holding));
        // A save that still checked against "First", the text read at the start, would take its
        // own "Renamed" for an outside change and report it here.
        QCOMPARE(f.messages.messages, QStringList());
        QCOMPARE(f.folder.listFileLines(), listFileItems({{"Renamed again", {}}}));

        f.folder.writeListFile(listFileItems({{"Theirs", {}}}));
        const QByteArray theirs = f.folder.listFileBytes();
        f.holding.Slots.set(2, QStringLiteral("Mine"));
        QVERIFY(save(f.holding));
        // The outside edit does not block the save: "Theirs" goes to the backup, "Mine" goes to
        // the list file, and one message names the backup.
        QCOMPARE(f.messages.messages, QStringList{Texts::listFileChangedOutside("Tavrin.txt.bak")});
        QCOMPARE(f.folder.readFile("Tavrin.txt.bak"), theirs);
        QCOMPARE(f.folder.listFileLines(), listFileItems({{"Mine", {}}}));
    }
};

TAVRIN_REGISTER_TEST(SaveAndReloadTest)
#include "SaveAndReloadTest.moc"
