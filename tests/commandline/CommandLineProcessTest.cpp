#include "ProgramPath.h"
#include "support/ArchiveBuilder.h"
#include "support/GameFolderFixture.h"
#include "support/ListFileItems.h"
#include "support/ProcessWaits.h"
#include "support/TestMain.h"

#include "platform/system/DownloadHandOff.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin::test;

namespace {

// Starts the program itself in a folder, without a screen.
void startWithoutScreen(QProcess& process, const QString& folder, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(programPath(), arguments);
}

// Runs the program itself in a folder, without a screen, and waits for it to end.
struct ProgramRun
{
    ProgramRun(const QString& folder, const QStringList& arguments)
    {
        startWithoutScreen(process, folder, arguments);
        // A program that waits for a message to be dismissed would never end.
        ended = process.waitForFinished(processCeiling);
        if (!ended) {
            process.kill();
            process.waitForFinished();
        }
    }

    QProcess process;
    bool ended = false;
};

// The program started in a folder without a screen, left running until the test ends.
struct RunningCopy
{
    RunningCopy(const QString& folder, const QStringList& arguments)
    {
        startWithoutScreen(process, folder, arguments);
    }
    ~RunningCopy()
    {
        process.kill();
        process.waitForFinished();
    }
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;

    QProcess process;
};

} // namespace

class CommandLineProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void startInstallsTheCampaignStartsTheGameAndEnds()
    {
        GameFolderFixture folder;
        folder.makeStockSet();
        folder.installStandInGame();
        const QString title = "Adler, 1940 – Ærø 100% $HOME";
        folder.writeListFile(
            listFileItems({{"Zestorer", {folder.writeFile("Zestorer/Equip97.eqp", "Zestorer")}},
                           {title,
                            {folder.writeFile("Adler/Equip97.eqp", "Adler"),
                             folder.writeFile("Adler/Map.shp", "Adler map")}}}));
        const QByteArray listFile = folder.listFileBytes();
        folder.writeFile(".Tavrin.txt.new-1a2b", "left by a save that was killed");

        ProgramRun run(folder.fileSystemPath(), {"--start", title});
        QVERIFY2(run.ended, "the program did not end: a message was shown");
        QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.process.exitCode(), 0);
        QCOMPARE(folder.readFile("Equip97.eqp"), QByteArray("Adler"));
        QCOMPARE(folder.readFile("Map.shp"), QByteArray("Adler map"));
        QCOMPARE(folder.readFile("Names.txt"), GameFolderFixture::stockContent("Names.txt"));
        QCOMPARE(folder.listFileBytes(), listFile);
        QVERIFY(!folder.exists(".Tavrin.txt.new-1a2b")); // the program held the folder
        const QString fault = folder.standInRunFault();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Answers on the console need no screen: on a machine without one (over ssh, in a build)
    // the help, the version and the folders found are printed, not a crash of the toolkit.
    void consoleAnswersNeedNoScreen_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("printed");
        QTest::newRow("--version") << "--version"
                                   << "tavrin " TAVRIN_VERSION;
        QTest::newRow("--help") << "--help"
                                << "--find-games";
        QTest::newRow("--find-games") << "--find-games"
                                      << "No game folder was found";
    }

    void consoleAnswersNeedNoScreen()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows always has its window system.");
#else
        QFETCH(QString, option);
        QFETCH(QString, printed);
        QTemporaryDir home;
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* screen : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(screen);
        environment.insert("HOME", home.path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home.path());
        process.start(programPath(), {option});
        QVERIFY(process.waitForFinished(processCeiling));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY2(QString::fromLocal8Bit(process.readAllStandardOutput()).contains(printed),
                 qPrintable(process.readAllStandardError()));
#endif
    }

    // In a game folder, the help ends with how Start runs the game there.
    void helpNamesTheProgramAndFolderStartUses()
    {
        GameFolderFixture folder;
        folder.installStandInGame("PG2UK220.EXE");
        QDir(folder.fileSystemPath()).mkdir("Data");
        folder.writeFile("goggame-1207659063.info",
                         R"({"playTasks": [{"isPrimary": true, "path": "PG2UK220.EXE",
                             "arguments": "-window", "workingDir": "Data"}]})");
        ProgramRun run(folder.fileSystemPath(), {"--help"});
        QVERIFY(run.ended);
        QCOMPARE(run.process.exitCode(), 0);
        const QString printed = QString::fromLocal8Bit(run.process.readAllStandardOutput());
        QVERIFY2(printed.contains("Here Start runs " + folder.folderText() + QDir::separator() +
                                  "PG2UK220.EXE with -window in " + folder.folderText() +
                                  QDir::separator() + "Data."),
                 qPrintable(printed));
    }

    // The toolkit takes options of its own (-reverse, -widgetcount) out of the arguments; a
    // title spelt like one is still the title.
    void aTitleThatIsAToolkitOptionIsStarted_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("-reverse") << "-reverse";
        QTest::newRow("-widgetcount") << "-widgetcount";
    }

    void aTitleThatIsAToolkitOptionIsStarted()
    {
        QFETCH(QString, title);
        GameFolderFixture folder;
        folder.makeStockSet();
        folder.installStandInGame();
        folder.writeListFile(
            listFileItems({{title, {folder.writeFile("Odd/Equip97.eqp", "odd title")}}}));

        ProgramRun run(folder.fileSystemPath(), {"--start", title});
        QVERIFY2(run.ended, "the program did not end: a message was shown");
        QCOMPARE(run.process.exitCode(), 0);
        QCOMPARE(folder.readFile("Equip97.eqp"), QByteArray("odd title"));
        const QString fault = folder.standInRunFault();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // "Open with" while a copy runs in the game folder: the new copy hands its download to the
    // running one and ends without a word; the running one adds it.
    void aSecondCopyHandsItsDownloadToTheRunningOne()
    {
        GameFolderFixture folder;
        folder.makeStockSet();
        folder.installStandInGame();
        folder.writeListFile(listFileItems({{"Zestorer", {}}}));
        QTemporaryDir downloads;
        const QString download = downloads.filePath("Fall Gelb.zip");
        QVERIFY(writeArchive(download, "zip", {{"Equip97.eqp", "set"}, {"One.scn", "scn"}}));

        RunningCopy running(folder.fileSystemPath(), {});
        QVERIFY(running.process.waitForStarted());
        // It listens once it has claimed the folder.
        const auto listens = [&folder] {
            QLocalSocket probe;
            probe.connectToServer(tavrin::handOffName(folder.fileSystemPath()));
            return probe.waitForConnected(200);
        };
        QTRY_VERIFY_WITH_TIMEOUT(listens(), processCeiling);

        QElapsedTimer clock;
        clock.start();
        ProgramRun second(folder.fileSystemPath(), {"--add", download});
        QVERIFY2(second.ended, "the second copy did not end: it showed a message");
        QCOMPARE(second.process.exitCode(), 0);
        QVERIFY(clock.elapsed() < 10000);
        // The running copy adds it once its start is over and its main window is free.
        QTRY_VERIFY2_WITH_TIMEOUT(folder.listFileLines().contains("Fall Gelb"),
                                  running.process.readAllStandardError().constData(),
                                  processCeiling);
        QVERIFY(folder.exists("Campaigns/Fall Gelb/Equip97.eqp"));
        QCOMPARE(running.process.state(), QProcess::Running);
    }

    void answersEndTheProgramWithTheirStatus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("printed");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--start <title>";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "tavrin " TAVRIN_VERSION;
        // Mistakes end with status 2, help and version with 0.
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "Unknown option 'bogus'.";
        QTest::newRow("missing value") << QStringList{"--start"} << 2 << "--start";
    }

    void answersEndTheProgramWithTheirStatus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, printed);
        GameFolderFixture folder;
        folder.installStandInGame();

        ProgramRun run(folder.fileSystemPath(), arguments);
        QVERIFY(run.ended);
        QCOMPARE(run.process.exitCode(), exitCode);
        // The status also decides the stream: an answer that was asked for goes to standard
        // output, a mistake to standard error.
        const QString output =
            QString::fromLocal8Bit(exitCode == 0 ? run.process.readAllStandardOutput()
                                                 : run.process.readAllStandardError());
        QVERIFY2(output.contains(printed), qPrintable(output));
        QVERIFY(!folder.exists("Tavrin.txt")); // nothing was loaded
        QVERIFY(folder.standInRecord(200).isEmpty());
    }
};

TAVRIN_REGISTER_TEST(CommandLineProcessTest)
#include "CommandLineProcessTest.moc"
