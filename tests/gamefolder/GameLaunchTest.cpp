#include "support/GameFolderFixture.h"
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/TestMain.h"

#include "gamefolder/GameLaunch.h"
#include "gamefolder/InstallCampaign.h"
#include "platform/system/WinePrefix.h"
#include "platform/text/PathText.h"
#include "registry/ReadListFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// The store's launch settings with one task; primary unless said otherwise.
QByteArray settingsWithTask(const QString& path, const QString& arguments,
                            const QString& workingDir, bool primary = true)
{
    // The values go into the JSON unescaped, so callers must write backslashes and quotes the way
    // JSON needs them. The manual's task comes first and is not primary, so a reader that simply
    // took the first task would fail. With primary false, neither task is primary. The arg() call
    // with four values fills the places in one pass, so a %1 inside a path would stay as it is.
    return QStringLiteral(R"({"gameId": "1207659063", "name": "Panzer General 2",
"playTasks": [{"category": "tool", "isPrimary": false, "path": "Manual.pdf", "type": "FileTask"},
{"category": "game", "isPrimary": %1, "path": "%2", "arguments": "%3", "workingDir": "%4",
"type": "FileTask"}]})")
        .arg(primary ? QStringLiteral("true") : QStringLiteral("false"), path, arguments,
             workingDir)
        .toUtf8();
}

#ifndef Q_OS_WIN
// A temporary folder with a program named wine on the path, and the environment given back
// when the test ends.
struct FakeWineOnPath
{
    // bin and saved are initialised before this body runs, so the old PATH is already kept when it
    // is replaced. PATH becomes the temporary folder alone, which hides a real wine installed on
    // the machine.
    FakeWineOnPath()
    {
        QFile wine(QDir(bin.path()).filePath(QStringLiteral("wine")));
        wine.open(QIODevice::WriteOnly);
        wine.write("#!/bin/sh\n");
        wine.close();
        // A search of the path accepts wine only as an executable file, so the owner's execute
        // right is needed.
        wine.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", bin.path().toLocal8Bit());
    }
    ~FakeWineOnPath()
    {
        // A null value marks a variable that was not set. It is removed again, since an empty
        // value is not the same as none. This runs before bin is destroyed, so PATH no longer
        // names the folder when that is deleted.
        for (const auto& [name, value] : saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    // A copy would restore the environment a second time, at the end of its own life.
    FakeWineOnPath(const FakeWineOnPath&) = delete;
    FakeWineOnPath& operator=(const FakeWineOnPath&) = delete;

    QTemporaryDir bin;
    // The names are kept as bare pointers, so they must outlive this object, as string literals
    // do.
    QList<QPair<const char*, QByteArray>> saved{
        {"PATH", qgetenv("PATH")},
        {"WINEDLLOVERRIDES", qEnvironmentVariableIsSet("WINEDLLOVERRIDES")
                                 ? qgetenv("WINEDLLOVERRIDES")
                                 : QByteArray()},
        {wineDesktopVariable, qEnvironmentVariableIsSet(wineDesktopVariable)
                                  ? qgetenv(wineDesktopVariable)
                                  : QByteArray()}};
};

QString valueOf(const ProgramLaunch& launch, const QString& name)
{
    // The first entry with exactly this name counts. A variable absent from the list gives a
    // marker text, so a test can tell it from one set to an empty value.
    for (const auto& [variable, value] : launch.environment) {
        if (variable == name)
            return value;
    }
    return QStringLiteral("<not set>");
}

#endif

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. The folders are built inside the test bodies, so
// rows share no files.
class GameLaunchTest : public QObject
{
    Q_OBJECT

private slots:
    // The primary task's program is started only when it is one of the game's programs in the
    // game folder, and in a working folder there; otherwise the game starts as it would without
    // the settings.
    void storeSettingsNameTheProgramItsArgumentsAndFolder_data()
    {
        // Values streamed into a row must follow the order and types of these columns. An empty
        // workingFolder stands for the game folder itself.
        QTest::addColumn<QString>("settingsName");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("workingFolder");
        const QByteArray store = settingsWithTask("PG2UK220.EXE", "-window -nointro", "");
        QTest::newRow("the primary task") << "goggame-1207659063.info" << store << "PG2UK220.EXE"
                                          << QStringList{"-window", "-nointro"} << "";
        QTest::newRow("in upper case") << "GOGGAME-1207659063.INFO" << store << "PG2UK220.EXE"
                                       << QStringList{"-window", "-nointro"} << "";
        // JSON turns \" into a plain quote, so the arguments read -profile "two words" and split
        // into two, with the quotes gone. The path in lower case still has to find PG2UK220.EXE.
        QTest::newRow("a working folder and a quoted argument")
            << "goggame-1.info"
            << settingsWithTask("pg2uk220.exe", R"(-profile \"two words\")", "Data")
            << "PG2UK220.EXE" << QStringList{"-profile", "two words"} << "Data";
        QTest::newRow("no primary task")
            << "goggame-1.info" << settingsWithTask("PG2UK220.EXE", "-window", "", false)
            << "PG2UK102G.exe" << QStringList{} << "";
        // Four backslashes here are two in the JSON and one in the path, DOSBOX\dosbox.exe.
        QTest::newRow("another program")
            << "goggame-1.info" << settingsWithTask("DOSBOX\\\\dosbox.exe", "-conf x", "")
            << "PG2UK102G.exe" << QStringList{} << "";
        // The file name is one of the game's, so the folder part alone must rule the task out.
        QTest::newRow("a program outside the game folder")
            << "goggame-1.info" << settingsWithTask("..\\\\PG2UK220.EXE", "", "") << "PG2UK102G.exe"
            << QStringList{} << "";
        // The task is dropped as a whole: its program is present, yet PG2UK102G.exe is expected,
        // not PG2UK220.EXE started in the game folder.
        QTest::newRow("a working folder outside it")
            << "goggame-1.info" << settingsWithTask("PG2UK220.EXE", "", "..") << "PG2UK102G.exe"
            << QStringList{} << "";
        // PANZER2.EXE is one of the game's names, but the test writes no such file.
        QTest::newRow("a program that is not there")
            << "goggame-1.info" << settingsWithTask("PANZER2.EXE", "", "") << "PG2UK102G.exe"
            << QStringList{} << "";
        QTest::newRow("not settings at all") << "goggame-1.info" << QByteArray("{\"playTasks\": [")
                                             << "PG2UK102G.exe" << QStringList{} << "";
    }

    void storeSettingsNameTheProgramItsArgumentsAndFolder()
    {
        // Both programs are present, so the result shows which way was taken: PG2UK220.EXE comes
        // from the settings, PG2UK102G.exe from the order used without them.
        QFETCH(QString, settingsName);
        QFETCH(QByteArray, settings);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, workingFolder);
        GameFolderFixture folder;
        folder.writeFile("PG2UK102G.exe", "program");
        folder.writeFile("PG2UK220.EXE", "program");
        folder.writeFile("Data/Gui97.txt", "text");
        folder.writeFile(settingsName, settings);

        const ProgramStart start = gameStart(folder.folderText());
        // Where the file system ignores case, the program is named as the settings spell it.
        QCOMPARE(start.programText.toLower(), joinPath(folder.folderText(), program).toLower());
        QCOMPARE(start.arguments, arguments);
        QCOMPARE(start.workingFolderText, workingFolder.isEmpty()
                                              ? folder.folderText()
                                              : joinPath(folder.folderText(), workingFolder));
        QCOMPARE(start.windowStyle, 0);
    }

    // A campaign's program: the one picked for it, else the store's task or the first program
    // where they can hold its units, else the first of the others that can.
    void campaignsProgramByItsPickAndItsUnits_data()
    {
        // canHold names the programs that can hold the campaign's units; an empty list sets no
        // limit.
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<bool>("storeTask");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QStringList>("canHold");
        QTest::addColumn<QString>("started");
        const QStringList all{"PG2UK102G.exe", "PG2UK220.EXE", "PANZER2.EXE"};
        const QStringList upTo2000{"PG2UK102G.exe", "PG2UK220.EXE"};
        QTest::newRow("no wish") << all << false << "" << QStringList{} << "PG2UK102G.exe";
        QTest::newRow("units the first holds") << all << false << "" << upTo2000 << "PG2UK102G.exe";
        QTest::newRow("units only 2.20 holds")
            << all << false << "" << QStringList{"PG2UK220.EXE"} << "PG2UK220.EXE";
        // No program present is in canHold. The start then falls back to the first program instead
        // of finding none.
        QTest::newRow("units no program here holds")
            << QStringList{"PG2UK102G.exe"} << false << "" << QStringList{"PG2UK220.EXE"}
            << "PG2UK102G.exe";
        // The pick outranks the units: PANZER2.EXE is not in upTo2000 and is started all the same.
        QTest::newRow("picked") << all << false << "PANZER2.EXE" << upTo2000 << "PANZER2.EXE";
        QTest::newRow("picked in another case")
            << all << false << "panzer2.exe" << QStringList{} << "PANZER2.EXE";
        QTest::newRow("picked but gone")
            << upTo2000 << false << "PANZER2.EXE" << QStringList{} << "PG2UK102G.exe";
        QTest::newRow("picked, not a program of the game")
            << all << false << "cmd.exe" << QStringList{} << "PG2UK102G.exe";
        // PG2UK102G.exe could hold the units as well, so this row shows that the task's program is
        // tried before the first one.
        QTest::newRow("the store's task holds them")
            << all << true << "" << upTo2000 << "PG2UK220.EXE";
        QTest::newRow("the store's task does not")
            << all << true << "" << QStringList{"PG2UK102G.exe"} << "PG2UK102G.exe";
    }

    void campaignsProgramByItsPickAndItsUnits()
    {
        QFETCH(QStringList, present);
        QFETCH(bool, storeTask);
        QFETCH(QString, picked);
        QFETCH(QStringList, canHold);
        QFETCH(QString, started);
        GameFolderFixture folder;
        for (const QString& program : present)
            folder.writeFile(program, "program");
        if (storeTask)
            folder.writeFile("goggame-1.info", settingsWithTask("PG2UK220.EXE", "-window", ""));

        const ProgramStart start = gameStart(folder.folderText(), {picked, canHold});
        QCOMPARE(start.programText.toLower(), joinPath(folder.folderText(), started).toLower());
        // The task's arguments belong to its own program. Where the task is passed over, -window
        // must not reach PG2UK102G.exe, so an empty list is expected.
        const bool task = storeTask && started == "PG2UK220.EXE";
        QCOMPARE(start.arguments, task ? QStringList{"-window"} : QStringList{});
    }

    // "Start with…" starts the campaign with the program picked, and later Starts keep it.
    void programPickedForACampaignIsKept()
    {
        GameFolderRun f({.inGameFolder = true});
        f.folder.installStandInGame();
        f.folder.installStandInGame("PG2UK220.EXE");
        // Only Bulge gets a pick below; Adler is there to show that the pick does not spread to
        // other campaigns.
        f.folder.writeListFile(listFileItems({{"Bulge", {}}, {"Adler", {}}}));
        ReadListFile(f.holding);
        QCOMPARE(programsToStartWith(f.holding), (QStringList{"PG2UK102G.exe", "PG2UK220.EXE"}));

        RunStartSequenceWith(f.holding, "Bulge", "PG2UK220.EXE");
        QVERIFY2(f.folder.standInRecord().contains("program PG2UK220.EXE\n"),
                 qPrintable(f.folder.standInRecord()));
        // The record of the first run has to go, or the next check could pass on it without a
        // second start.
        QFile::remove(f.folder.fileSystemPath("standin-game-ran.txt"));
        // No program is named this time, so PG2UK220.EXE can only come from the pick kept for
        // Bulge. Without it the order would give PG2UK102G.exe.
        RunStartSequenceFor(f.holding, "Bulge");
        QVERIFY2(f.folder.standInRecord().contains("program PG2UK220.EXE\n"),
                 qPrintable(f.folder.standInRecord()));
        QFile::remove(f.folder.fileSystemPath("standin-game-ran.txt"));
        RunStartSequenceFor(f.holding, "Adler");
        QVERIFY2(f.folder.standInRecord().contains("program PG2UK102G.exe\n"),
                 qPrintable(f.folder.standInRecord()));
        QCOMPARE(f.messages.messages, QStringList{});
    }

    void startRunsTheStoreTaskWithItsArgumentsInItsFolder()
    {
        // PG2UK220.EXE is the sole program here and would be started without the settings too. The
        // argument and the working folder are therefore what prove that the task was used.
        GameFolderRun f({.inGameFolder = true});
        f.folder.installStandInGame("PG2UK220.EXE");
        QDir(f.folder.fileSystemPath()).mkdir("Data");
        f.folder.writeFile("goggame-1207659063.info",
                           settingsWithTask("PG2UK220.EXE", "-window", "Data"));
        f.folder.writeListFile(listFileItems({{"Bulge", {}}}));
        ReadListFile(f.holding);
        f.namesList.select("Bulge");

        RunStartSequence(f.holding);
        QCOMPARE(f.messages.messages, QStringList{});
        QCOMPARE(f.programEnd.ends, 1);
        QFile record(f.folder.fileSystemPath("Data/standin-game-ran.txt"));
        // The game runs as a process of its own, so its record may be absent or half written. The
        // loop waits up to 250 times 20 ms, about 5 seconds, for the closing "end" line. peek()
        // leaves the read position at the start, so readAll() below still gets the whole text.
        // close() lets the next round open the file afresh.
        for (int i = 0; i < 250 && !(record.open(QIODevice::ReadOnly) &&
                                     record.peek(1 << 16).endsWith("end\n"));
             ++i) {
            record.close();
            QTest::qWait(20);
        }
        const QString ran = QString::fromUtf8(record.readAll());
        // The canonical path is compared because a temporary folder can lie behind a symbolic
        // link, while a process reports its real folder.
        QVERIFY2(
            ran.contains("folder " + QDir(f.folder.fileSystemPath("Data")).canonicalPath() + "\n"),
            qPrintable(ran));
        QVERIFY2(ran.contains("arguments 1\nargument -window\n"), qPrintable(ran));
    }

    // Under Wine a DirectDraw wrapper beside the game works only when asked for by an override;
    // a virtual desktop is there for whoever asks for one.
    void windowsGameUnderWineGetsTheWrapperAndTheDesktop_data()
    {
        // An empty givenOverrides or desktop means that the variable is not set at all.
        QTest::addColumn<bool>("wrapper");
        QTest::addColumn<QByteArray>("givenOverrides");
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<QString>("overrides");
        QTest::addColumn<QStringList>("argumentsBefore");
        QTest::newRow("no wrapper")
            << false << QByteArray() << QByteArray() << "<not set>" << QStringList{};
        // In Wine's notation "n,b" means the native library first, then the built-in one.
        QTest::newRow("a wrapper")
            << true << QByteArray() << QByteArray() << "ddraw=n,b" << QStringList{};
        // The wrapper's entry is put in front and joined with a semicolon, so the player's own
        // entry stays in force.
        QTest::newRow("a wrapper and overrides of the player's")
            << true << QByteArray("dinput8=n,b") << QByteArray() << "ddraw=n,b;dinput8=n,b"
            << QStringList{};
        // ddraw stands second in a list of libraries that share one setting. It has to be
        // recognised there too, and the text is then left unchanged.
        QTest::newRow("the player's own word on ddraw")
            << true << QByteArray("winmm,ddraw=b") << QByteArray() << "winmm,ddraw=b"
            << QStringList{};
        QTest::newRow("a desktop of a size")
            << false << QByteArray() << QByteArray("800x600") << "<not set>"
            << QStringList{"explorer", "/desktop=Tavrin,800x600"};
        // "yes" is no size, so the desktop gets 640x480.
        QTest::newRow("a desktop of no size")
            << false << QByteArray() << QByteArray("yes") << "<not set>"
            << QStringList{"explorer", "/desktop=Tavrin,640x480"};
    }

    void windowsGameUnderWineGetsTheWrapperAndTheDesktop()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows starts its programs itself.");
#else
        QFETCH(bool, wrapper);
        QFETCH(QByteArray, givenOverrides);
        QFETCH(QByteArray, desktop);
        QFETCH(QString, overrides);
        QFETCH(QStringList, argumentsBefore);
        // Must be built before the variables are changed below, because it saves the values it
        // finds.
        FakeWineOnPath wine;
        // Variables a row does not use are unset, so that settings of the machine running the test
        // cannot leak in.
        if (givenOverrides.isEmpty())
            qunsetenv("WINEDLLOVERRIDES");
        else
            qputenv("WINEDLLOVERRIDES", givenOverrides);
        if (desktop.isEmpty())
            qunsetenv(wineDesktopVariable);
        else
            qputenv(wineDesktopVariable, desktop);
        GameFolderFixture folder;
        folder.writeFile("PG2UK220.EXE", "MZ a Windows program");
        // The name is in capitals while the override says ddraw, so the wrapper must be found
        // whatever its case.
        if (wrapper)
            folder.writeFile("DDRAW.DLL", "MZ a wrapper");

        const ProgramLaunch launch =
            programLaunch(folder.fileSystemPath("PG2UK220.EXE"), {"-window"});
        QVERIFY2(launch.refusal.isEmpty(), qPrintable(launch.refusal));
        QCOMPARE(launch.program, QDir(wine.bin.path()).filePath("wine"));
        const QStringList arguments{folder.fileSystemPath("PG2UK220.EXE"), "-window"};
        // The desktop's arguments come before the program. For 800x600 the list is explorer,
        // /desktop=Tavrin,800x600, the path of PG2UK220.EXE, -window.
        QCOMPARE(launch.arguments, argumentsBefore + arguments);
        QCOMPARE(valueOf(launch, "WINEDLLOVERRIDES"), overrides);
#endif
    }
};

TAVRIN_REGISTER_TEST(GameLaunchTest)

#include "GameLaunchTest.moc"
