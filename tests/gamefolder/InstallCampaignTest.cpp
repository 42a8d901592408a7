/*
 * Checks what happens when a campaign is started: its files are copied into the game folder, the
 * main window is unloaded, the game is started and the program ends. Most tests write campaign
 * files into subfolders, register them as records in the list file, pick a title and call
 * RunStartSequence. They then compare the messages shown, the files in the game folder and the
 * number of program ends. Two kinds of trouble are told apart. A file that cannot be copied is
 * reported and the start goes on, while an unknown title or a stock file without a second copy
 * stops the start before anything is copied.
 */
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/StockFiles.h"
#include "support/TestMain.h"

#include "gamefolder/InstallCampaign.h"
#include "holding/Texts.h"
#include "registry/ReadListFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// A game folder with its stock set restored and the stand-in game, whose list file holds the
// given records. Campaign files live in subfolders.
struct InstallFixture : GameFolderRun
{
    // Gives the folder and the game but no records; a test adds these with registerRecords before
    // it picks a title.
    InstallFixture()
        : GameFolderRun({.stockSet = true,
                         .stockFilesInPlace = true,
                         .standInGame = true,
                         .inGameFolder = true})
    {}

    // Writes the list file and reads it at once, which also fills the names list that pick()
    // selects from. It must therefore be called before pick(). The campaign files can be written
    // before it, as their paths are needed for the records.
    void registerRecords(const QList<RecordItems>& records, const QString& pendingTitle = {})
    {
        folder.writeListFile(listFileItems(records, pendingTitle));
        ReadListFile(holding);
    }

    // A campaign file with content naming it, as a stored path text.
    QString campaignFile(const QString& relative)
    {
        // The content repeats the relative path, so a copy shows which source it came from:
        // First/Extra.shp and Second/Extra.shp have the same name but differ in content.
        return folder.writeFile(relative, "campaign " + relative.toLatin1());
    }

    // A title that is not in the list fails the test here. QVERIFY returns from this helper alone,
    // so the calling test still runs on after the failure.
    void pick(const QString& title)
    {
        namesList.select(title);
        QVERIFY(namesList.selected >= 0);
    }

    bool gameStarted(int waitMilliseconds) const
    {
        return !folder.standInRecord(waitMilliseconds).isEmpty();
    }
};

} // namespace

// Each test or table row builds its own InstallFixture, so changes to the game folder, the
// messages and the counters do not carry over.
class InstallCampaignTest : public QObject
{
    Q_OBJECT

private slots:
    void campaignWhoseFilesAllCopyStartsTheGameAndEnds()
    {
        InstallFixture f;
        const QStringList files{f.campaignFile("Zestorer/Equip97.eqp"),
                                f.campaignFile("Zestorer/Equip97.txt"),
                                f.campaignFile("Zestorer/Extra.shp")};
        // The empty second slot must be passed over: it gives no message, and the slots after it
        // are still copied.
        f.registerRecords({{"Bulge", {}}, {"Zestorer", {files[0], "", files[1], files[2]}}});
        f.pick("Zestorer");

        RunStartSequence(f.holding);
        QCOMPARE(f.messages.messages, QStringList{});
        QCOMPARE(f.folder.readFile("Equip97.eqp"), QByteArray("campaign Zestorer/Equip97.eqp"));
        QCOMPARE(f.folder.readFile("Equip97.txt"), QByteArray("campaign Zestorer/Equip97.txt"));
        QCOMPARE(f.folder.readFile("Extra.shp"), QByteArray("campaign Zestorer/Extra.shp"));
        // The campaign has no Names.txt, so the stock file must be left as it was.
        QCOMPARE(f.folder.readFile("Names.txt"), GameFolderFixture::stockContent("Names.txt"));
        QVERIFY(f.mainWindow.unloaded);
        QCOMPARE(f.programEnd.ends, 1);

        // Gives a text that says what was wrong with the game's run, or an empty one if nothing
        // was.
        const QString fault = f.folder.standInRunFault();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void fileThatCannotBeCopiedIsReportedAndTheRestStillCopy_data()
    {
        QTest::addColumn<QString>("failing"); // relative to the game folder
        QTest::addColumn<QString>("firstMessage");
        QTest::newRow("source missing") << "Zestorer/Missing.txt"
                                        << "File not found";
        // An empty firstMessage means that the wording is not checked, just that some text was
        // shown.
        QTest::newRow("source is a folder") << "Zestorer/Maps"
                                            << "";
    }

    void fileThatCannotBeCopiedIsReportedAndTheRestStillCopy()
    {
        QFETCH(QString, failing);
        QFETCH(QString, firstMessage);
        InstallFixture f;
        // Makes the folder that stands in for a file in the second row. In the first row the
        // folder is simply not used.
        QDir().mkpath(f.folder.fileSystemPath("Zestorer/Maps"));
        const QString first = f.campaignFile("Zestorer/Equip97.eqp");
        const QString bad = f.folder.pathText(failing);
        const QString last = f.campaignFile("Zestorer/Extra.shp");
        // The bad slot lies between two good ones, so Extra.shp arrives only if copying goes on
        // after the failure.
        f.registerRecords({{"Zestorer", {first, bad, last}}});
        f.pick("Zestorer");

        RunStartSequence(f.holding);
        // The target is the end of the slot's path from its last backslash on, here \Missing.txt
        // or \Maps.
        const QString target = "\\" + QFileInfo(failing).fileName();
        // The count is checked first because both messages are then read by index. One failed file
        // gives two messages: the cause, then the copy that failed.
        QVERIFY2(f.messages.messages.size() == 2,
                 qPrintable(f.messages.messages.join(QStringLiteral(" | "))));
        if (!firstMessage.isEmpty())
            QCOMPARE(f.messages.messages[0], firstMessage);
        QVERIFY(!f.messages.messages[0].isEmpty());
        QCOMPARE(f.messages.messages[1], Texts::copyFailed(target, bad));
        QCOMPARE(f.folder.readFile("Equip97.eqp"), QByteArray("campaign Zestorer/Equip97.eqp"));
        QCOMPARE(f.folder.readFile("Extra.shp"), QByteArray("campaign Zestorer/Extra.shp"));
        // The failure has been reported, so no error may remain set afterwards.
        QVERIFY(!f.holding.error.isSet());
        QVERIFY(f.gameStarted(5000));
        QCOMPARE(f.programEnd.ends, 1);
    }

    void stockFileWhoseOnlyCopyIsInTheGameFolderIsNotOverwritten_data()
    {
        QTest::addColumn<QString>("campaignName");
        QTest::addColumn<bool>("inGameFolder");
        QTest::addColumn<bool>("refused");
        QTest::newRow("missing from SSI") << "Equip97.eqp" << true << true;
        // Windows file names ignore case, so EQUIP97.eqp would replace the stock Equip97.eqp and
        // has to be refused as well.
        QTest::newRow("written in another case") << "EQUIP97.eqp" << true << true;
        // With no stock file left in the game folder there is nothing to lose, and the campaign's
        // file is copied.
        QTest::newRow("missing from both folders") << "Equip97.eqp" << false << false;
    }

    void stockFileWhoseOnlyCopyIsInTheGameFolderIsNotOverwritten()
    {
        QFETCH(QString, campaignName);
        QFETCH(bool, inGameFolder);
        QFETCH(bool, refused);
        InstallFixture f;
        // Takes away the copy in SSI, which leaves the one in the game folder as the last.
        QFile::remove(f.folder.fileSystemPath("SSI/Equip97.eqp"));
        if (!inGameFolder)
            QFile::remove(f.folder.fileSystemPath("Equip97.eqp"));
        const QString extra = f.campaignFile("Adler/Extra.shp");
        const QString stock = f.campaignFile("Adler/" + campaignName);
        // Extra.shp stands before the stock file. Its absence after a refusal shows that the stock
        // files are checked before the first copy, not when their turn comes.
        f.registerRecords({{"Adler", {extra, stock}}});
        f.pick("Adler");

        RunStartSequence(f.holding);
        if (!refused) {
            QCOMPARE(f.messages.messages, QStringList{});
            QVERIFY(f.folder.exists(campaignName));
            QCOMPARE(f.programEnd.ends, 1);
            return;
        }
        // The message names the stock file in its own spelling, even where the campaign writes
        // EQUIP97.eqp.
        QCOMPARE(f.messages.messages, QStringList{Texts::stockFileHasNoCopy("Equip97.eqp")});
        QCOMPARE(f.folder.readFile("Equip97.eqp"), GameFolderFixture::stockContent("Equip97.eqp"));
        QVERIFY(!f.folder.exists("Extra.shp"));
        // A refusal leaves the program as it was: the window stays loaded, the program does not
        // end and no game starts.
        QVERIFY(!f.mainWindow.unloaded);
        QCOMPARE(f.programEnd.ends, 0);
        QVERIFY(!f.gameStarted(300));
    }

    void titleWithoutRecordInstallsNothing_data()
    {
        QTest::addColumn<bool>("anySelected");
        QTest::newRow("nothing selected") << false;
        QTest::newRow("title no record holds") << true;
    }

    void titleWithoutRecordInstallsNothing()
    {
        QFETCH(bool, anySelected);
        InstallFixture f;
        // A record with a file is registered in both rows, so a start that fell back to the first
        // record would leave Extra.shp in the game folder.
        f.registerRecords({{"Zestorer", {f.campaignFile("Zestorer/Extra.shp")}}});
        if (anySelected) {
            f.namesList.addItem("Renamed"); // a title the list still shows after a change
            f.pick("Renamed");
        }

        RunStartSequence(f.holding);
        QCOMPARE(f.messages.messages, QStringList{Texts::campaignNotFound()});
        // The text shown is also left in CurrentText. After a successful InstallCampaign that text
        // is empty.
        QCOMPARE(f.holding.CurrentText, Texts::campaignNotFound());
        QVERIFY(!f.folder.exists("Extra.shp"));
        QVERIFY(!f.mainWindow.unloaded);
        QCOMPARE(f.programEnd.ends, 0);
        QVERIFY(!f.gameStarted(300));
    }

    void firstRecordWithTheTitleWins()
    {
        InstallFixture f;
        // The record named Other comes first, so taking the first record regardless of title would
        // copy Other/Extra.shp. Of the two named Twice, the earlier one must supply the file.
        f.registerRecords({{"Other", {f.campaignFile("Other/Extra.shp")}},
                           {"Twice", {f.campaignFile("First/Extra.shp")}},
                           {"Twice", {f.campaignFile("Second/Extra.shp")}}});
        f.pick("Twice");

        // Called directly and not through RunStartSequence, since only the choice of the record
        // matters here.
        InstallCampaign(f.holding);
        QCOMPARE(f.holding.CurrentText, QString());
        QCOMPARE(f.folder.readFile("Extra.shp"), QByteArray("campaign First/Extra.shp"));
    }

    void emptyEntryInstallsTheFirstRecordWithoutTitle_data()
    {
        QTest::addColumn<QString>("registeredTitle");
        QTest::addColumn<QString>("pendingTitle");
        QTest::addColumn<bool>("copied");
        // In this row the untitled record has a file of its own, so it is copied. In the other two
        // rows the untitled match has no files: nothing is copied, yet the game starts without a
        // message. That differs from a title that is not found, which stops the start.
        QTest::newRow("a record registered without title") << ""
                                                           << "" << true;
        QTest::newRow("the pending record") << "Zestorer"
                                            << "" << false;
        QTest::newRow("the slot after a titled pending record") << "Zestorer"
                                                                << "Next" << false;
    }

    void emptyEntryInstallsTheFirstRecordWithoutTitle()
    {
        QFETCH(QString, registeredTitle);
        QFETCH(QString, pendingTitle);
        QFETCH(bool, copied);
        InstallFixture f;
        f.registerRecords({{registeredTitle, {f.campaignFile("Zestorer/Extra.shp")}}},
                          pendingTitle);
        // The list may already hold an empty entry; adding another would give two of them.
        if (!f.namesList.items.contains(QString()))
            f.namesList.addItem(QString()); // as when the list was filled before a registration
        f.pick(QString());

        RunStartSequence(f.holding);
        QCOMPARE(f.messages.messages, QStringList{});
        QCOMPARE(f.folder.exists("Extra.shp"), copied);
        QVERIFY(f.gameStarted(5000));
        QCOMPARE(f.programEnd.ends, 1);
    }

    void targetsThatMayNotBeWrittenAreRefused_data()
    {
        // source is the file the slot leads to, and slot is what the record stores after the game
        // folder's path. target is the part from the last backslash on, which is where the copy
        // would go and what the messages show.
        QTest::addColumn<QString>("source"); // relative to the game folder, written beforehand
        QTest::addColumn<QString>("slot");   // after the game folder's path text
        QTest::addColumn<QString>("target");

        QTest::newRow("the list file") << "Camp/Tavrin.txt"
                                       << "\\Camp\\Tavrin.txt"
                                       << "\\Tavrin.txt";
        QTest::newRow("the list file in another case") << "Camp/tavrin.TXT"
                                                       << "\\Camp\\tavrin.TXT"
                                                       << "\\tavrin.TXT";
        QTest::newRow("the damaged list file's copy") << "Camp/Tavrin.txt.bak"
                                                      << "\\Camp\\Tavrin.txt.bak"
                                                      << "\\Tavrin.txt.bak";
        QTest::newRow("a note of Tavrin's own") << "Camp/Tavrin-installed.txt"
                                                << "\\Camp\\Tavrin-installed.txt"
                                                << "\\Tavrin-installed.txt";
        QTest::newRow("the placed set's note") << "Camp/tavrin-placed.TXT"
                                               << "\\Camp\\tavrin-placed.TXT"
                                               << "\\tavrin-placed.TXT";
        // Windows drops a trailing dot from a file name, so this name would reach the list file
        // itself.
        QTest::newRow("trailing dot") << "Camp/Tavrin.txt."
                                      << "\\Camp\\Tavrin.txt."
                                      << "\\Tavrin.txt.";
        // The last backslash is the one before "..", so the target is \../escaped.txt. Added to
        // the game folder's path, it would lie one level above that folder.
        QTest::newRow("a path out of the folder") << "escaped.txt"
                                                  << "\\Camp\\../escaped.txt"
                                                  << "\\../escaped.txt";
        // On Windows C:x means the file x in the current folder of drive C, not a file in the game
        // folder.
        QTest::newRow("a drive") << "Camp/C:x"
                                 << "\\Camp\\C:x"
                                 << "\\C:x";
        // The slots without a source name a folder or nothing at all, so there is no file to write
        // beforehand.
        QTest::newRow("parent folder") << ""
                                       << "\\Camp\\.."
                                       << "\\..";
        QTest::newRow("this folder") << ""
                                     << "\\Camp\\."
                                     << "\\.";
        QTest::newRow("no file name") << ""
                                      << "\\Camp\\"
                                      << "\\";
        // Windows treats NUL as a device even when an extension follows.
        QTest::newRow("a device") << "Camp/NUL.txt"
                                  << "\\Camp\\NUL.txt"
                                  << "\\NUL.txt";
    }

    void targetsThatMayNotBeWrittenAreRefused()
    {
        QFETCH(QString, source);
        QFETCH(QString, slot);
        QFETCH(QString, target);
        InstallFixture f;
        // The source is really there, so a refusal is due to the target's name and not to a file
        // that was not found.
        if (!source.isEmpty())
            f.campaignFile(source);
        const QString hostile = f.folder.folderText() + slot;
        const QString good = f.campaignFile("Camp/Extra.shp");
        // The refused slot comes first, so the copy of Extra.shp shows that the rest of the
        // campaign is still installed.
        f.registerRecords({{"Camp", {hostile, good}}});
        // Taken after the records are written and before the start, to show below that the list
        // file was not changed by a single byte.
        const QByteArray listFile = f.folder.listFileBytes();
        f.pick("Camp");

        RunStartSequence(f.holding);
        QCOMPARE(f.messages.messages, (QStringList{Texts::fileNameNotAllowed(target),
                                                   Texts::copyFailed(target, hostile)}));
        QCOMPARE(f.folder.readFile("Extra.shp"), QByteArray("campaign Camp/Extra.shp"));
        QCOMPARE(f.folder.listFileBytes(), listFile);
        // Looks in the folder above the game folder, where the target \../escaped.txt would have
        // landed.
        QVERIFY(!QFileInfo::exists(f.folder.fileSystemPath() + "/../escaped.txt"));
        QCOMPARE(f.programEnd.ends, 1);
    }

    void slotWithoutBackslashIsRefused()
    {
        InstallFixture f;
        f.campaignFile("Camp/Extra.shp");
        // A hand-edited slot with forward slashes only would land beside the game folder.
        const QString slot = f.folder.fileSystemPath("Camp/Extra.shp");
        // Makes sure of the premise: a backslash in the temporary folder's path would turn this
        // into an ordinary slot.
        QVERIFY(!slot.contains('\\'));
        f.registerRecords({{"Camp", {slot}}});
        // Reading the list file already reports the slot as damage. That message is cleared so
        // that the comparison below sees just those of the start.
        QCOMPARE(f.messages.messages, QStringList{Texts::listFileDamaged("Tavrin.txt.bak")});
        f.messages.messages.clear();
        f.pick("Camp");

        RunStartSequence(f.holding);
        // Without a backslash no file name can be split off, so the whole slot appears as the
        // target in both messages.
        QCOMPARE(f.messages.messages,
                 (QStringList{Texts::fileNameNotAllowed(slot), Texts::copyFailed(slot, slot)}));
        // This is the path made by putting the slot directly behind the game folder's path.
        QVERIFY(!QFileInfo::exists(f.folder.fileSystemPath() + slot));
        QVERIFY(f.gameStarted(5000));
    }

    // The 1.02 program first, then the 2.20 one, then the first release's, in any case. The
    // programs not meant to start are files that cannot be run: starting one would be reported.
    void gameProgramIsTheFirstOfItsNamesPresent_data()
    {
        // The programs in notStarted are present but come later in the order, so the first one
        // found must be the one started.
        QTest::addColumn<QString>("started");
        QTest::addColumn<QStringList>("notStarted");
        QTest::newRow("1.02 before 2.20 and the first release")
            << "PG2UK102G.exe" << QStringList{"PG2UK220.EXE", "PANZER2.EXE"};
        QTest::newRow("2.20 where 1.02 is absent") << "PG2UK220.EXE" << QStringList{"PANZER2.EXE"};
        QTest::newRow("2.20 in lower case") << "pg2uk220.exe" << QStringList{"Panzer2.exe"};
        QTest::newRow("the first release alone") << "Panzer2.Exe" << QStringList{};
    }

    void gameProgramIsTheFirstOfItsNamesPresent()
    {
        QFETCH(QString, started);
        QFETCH(QStringList, notStarted);
        InstallFixture f;
        QFile::remove(f.folder.fileSystemPath("PG2UK102G.exe"));
        f.folder.installStandInGame(started);
        for (const QString& name : notStarted)
            f.folder.writeFile(name, "not a program");
        f.registerRecords({{"Zestorer", {f.campaignFile("Zestorer/Equip97.eqp")}}});
        f.pick("Zestorer");

        RunStartSequence(f.holding);
        QCOMPARE(f.messages.messages, QStringList());
        QVERIFY(f.gameStarted(5000));
        QCOMPARE(f.programEnd.ends, 1);
    }

    // A campaign file named like one of the game's programs would replace the program Start runs.
    void campaignFileNamedLikeAGameProgramIsNotCopied()
    {
        // The program present is PG2UK102G.exe, not the one the campaign's file is named after.
        // The name is refused all the same, in lower case too, and the start goes on with the
        // program that is there.
        InstallFixture f;
        const QString slot = f.campaignFile("Zestorer/pg2uk220.exe");
        f.registerRecords({{"Zestorer", {slot}}});
        f.pick("Zestorer");

        RunStartSequence(f.holding);
        QCOMPARE(f.messages.messages, (QStringList{Texts::fileNameNotAllowed("\\pg2uk220.exe"),
                                                   Texts::copyFailed("\\pg2uk220.exe", slot)}));
        QVERIFY(!f.folder.exists("pg2uk220.exe"));
        QVERIFY(f.gameStarted(5000));
    }

    void gameThatCannotBeStartedIsReportedAndTheProgramStillEnds()
    {
        InstallFixture f;
        // This was the sole game program in the folder, so the search for one finds nothing.
        QFile::remove(f.folder.fileSystemPath("PG2UK102G.exe"));
        f.registerRecords({{"Zestorer", {f.campaignFile("Zestorer/Extra.shp")}}});
        f.pick("Zestorer");

        RunStartSequence(f.holding);
        QCOMPARE(f.messages.messages, QStringList{Texts::gameNotFound(f.folder.folderText())});
        // The files are copied and the window is unloaded before the game is looked for, so both
        // have happened although the start fails.
        QVERIFY(f.folder.exists("Extra.shp"));
        QVERIFY(f.mainWindow.unloaded);
        QCOMPARE(f.programEnd.ends, 1);
        // The message has dealt with the failure, and no error may stay behind in the holding.
        QVERIFY(!f.holding.error.isSet());
    }
};

TAVRIN_REGISTER_TEST(InstallCampaignTest)
#include "InstallCampaignTest.moc"
