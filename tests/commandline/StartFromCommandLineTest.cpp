/*
 * Runs StartFromCommandLine in a prepared game folder and checks its result and the traces it
 * leaves: installed files, messages, the main window's state and the count of program ends. A
 * title found in the list file gives ProgramEnded, even when the game cannot be started; a title
 * not found gives MainWindowNeeded and a message. The list file is loaded inside the call, so a
 * test that needs one writes it first. The last test checks WatchedProcessStarter by itself.
 */
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/TestMain.h"

#include "gamefolder/StartFromCommandLine.h"
#include "holding/Texts.h"

#include <QDir>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// A game folder with its SSI folder, the stand-in game and campaigns in subfolders; the program
// started in it.
struct CommandLineFixture : GameFolderRun
{
    // A fresh fixture has no list file; the test of the missing list file relies on that.
    CommandLineFixture()
        : GameFolderRun(
              {.settled = false, .stockSet = true, .standInGame = true, .inGameFolder = true})
    {}

    // The content repeats the path, so Adler/Map.shp holds "campaign Adler/Map.shp" and an
    // installed file shows which source it came from. The path goes through Latin-1, so characters
    // beyond that would be lost from the content.
    QString campaignFile(const QString& relative)
    {
        return folder.writeFile(relative, "campaign " + relative.toLatin1());
    }
};

} // namespace

class StartFromCommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void registeredTitleIsInstalledAndTheGameStarted()
    {
        CommandLineFixture f;
        const QString title = "Adler, 1940 – Ærø";
        // Two records share the title but have different Equip97.eqp files, so the content
        // installed later tells which record was used.
        f.folder.writeListFile(listFileItems(
            {{"Zestorer", {f.campaignFile("Zestorer/Equip97.eqp")}},
             {title, {f.campaignFile("Adler/Equip97.eqp"), f.campaignFile("Adler/Map.shp")}},
             {title, {f.campaignFile("Adler2/Equip97.eqp")}}}));

        QCOMPARE(StartFromCommandLine(f.holding, title), CommandLineStart::ProgramEnded);
        QCOMPARE(f.messages.messages, QStringList{});
        // The first record of that title, over the stock set that the load restored.
        QCOMPARE(f.folder.readFile("Equip97.eqp"), QByteArray("campaign Adler/Equip97.eqp"));
        QCOMPARE(f.folder.readFile("Map.shp"), QByteArray("campaign Adler/Map.shp"));
        // No file of the campaign has this name, so the stock file must still be there.
        QCOMPARE(f.folder.readFile("Names.txt"), GameFolderFixture::stockContent("Names.txt"));
        QVERIFY(f.mainWindow.unloaded);
        QVERIFY(!f.mainWindow.visible);
        QCOMPARE(f.programEnd.ends, 1);
        const QString fault = f.folder.standInRunFault();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void titleNotRegisteredAsksForTheMainWindow_data()
    {
        QTest::addColumn<QString>("title");
        // Titles match only exactly: neither another case nor a trailing space is forgiven.
        QTest::newRow("unknown") << "Sealion";
        QTest::newRow("another case") << "zestorer";
        QTest::newRow("a space more") << "Zestorer ";
    }

    void titleNotRegisteredAsksForTheMainWindow()
    {
        QFETCH(QString, title);
        CommandLineFixture f;
        f.folder.writeListFile(
            listFileItems({{"Zestorer", {f.campaignFile("Zestorer/Equip97.eqp")}}}));

        QCOMPARE(StartFromCommandLine(f.holding, title), CommandLineStart::MainWindowNeeded);
        QCOMPARE(f.messages.messages, QStringList{Texts::campaignNotFound()});
        // Stock content here shows that Zestorer's file was not installed.
        QCOMPARE(f.folder.readFile("Equip97.eqp"), GameFolderFixture::stockContent("Equip97.eqp"));
        QVERIFY(!f.mainWindow.unloaded);
        QCOMPARE(f.programEnd.ends, 0);
        // The load has filled the names list for the main window.
        QCOMPARE(f.namesList.items, (QStringList{"", "Zestorer"}));
        QVERIFY(f.folder.standInRecord(300).isEmpty());
    }

    // The load's messages come first, as at every start; then the install goes on.
    void loadMessagesComeBeforeTheStart()
    {
        CommandLineFixture f;
        // Without this folder the load reports that the stock set was not found.
        QDir(f.folder.fileSystemPath("SSI")).removeRecursively();
        f.folder.writeListFile(
            listFileItems({{"Zestorer", {f.campaignFile("Zestorer/Extra.shp")}}}));

        QCOMPARE(StartFromCommandLine(f.holding, "Zestorer"), CommandLineStart::ProgramEnded);
        QCOMPARE(f.messages.messages, QStringList{Texts::stockSetNotFound(f.folder.folderText())});
        QCOMPARE(f.folder.readFile("Extra.shp"), QByteArray("campaign Zestorer/Extra.shp"));
    }

    void missingListFileShowsItsMessageThenTheTitleIsNotFound()
    {
        CommandLineFixture f;
        QCOMPARE(StartFromCommandLine(f.holding, "Zestorer"), CommandLineStart::MainWindowNeeded);
        QCOMPARE(f.messages.messages, (QStringList{Texts::listFileNotFound(f.folder.folderText()),
                                                   Texts::campaignNotFound()}));
    }

    void gameThatCannotStartIsReported()
    {
        CommandLineFixture f;
        QFile::remove(f.folder.fileSystemPath("PG2UK102G.exe"));
        f.folder.writeListFile(
            listFileItems({{"Zestorer", {f.campaignFile("Zestorer/Extra.shp")}}}));
        // A Holding gets its services when it is made, so a second one is built around the
        // watching starter. It takes over the fixture's controls.
        WatchedProcessStarter starter(f.processStarter);
        Holding holding{Services{f.messages, starter, f.programEnd, f.currentDirectory}};
        holding.controls = f.holding.controls;

        QCOMPARE(StartFromCommandLine(holding, "Zestorer"), CommandLineStart::ProgramEnded);
        QCOMPARE(f.messages.messages, QStringList{Texts::gameNotFound(f.folder.folderText())});
        QVERIFY(!starter.gameStarted());
        QCOMPARE(f.programEnd.ends, 1);
    }

    void watchedStarterTellsWhetherTheGameStarted()
    {
        CommandLineFixture f;
        WatchedProcessStarter starter(f.processStarter);
        ErrorState error;
        // The failed start comes first, to show that gameStarted stays false until a start
        // succeeds.
        starter.start(error, ProgramStart{f.folder.folderText() + "\\Missing.exe", {}, {}, 0, {}});
        QVERIFY(error.isSet());
        QVERIFY(!starter.gameStarted());
        // Cleared so that the next check of the error speaks for the second start alone.
        error.clear();
        starter.start(error,
                      ProgramStart{f.folder.folderText() + "\\PG2UK102G.exe", {}, {}, 0, {}});
        QVERIFY(!error.isSet());
        QVERIFY(starter.gameStarted());
        f.programEnd.ends = 1; // let the game finish
    }
};

// The class uses Q_OBJECT in a source file, so moc's output has to be included after it.
TAVRIN_REGISTER_TEST(StartFromCommandLineTest)
#include "StartFromCommandLineTest.moc"
