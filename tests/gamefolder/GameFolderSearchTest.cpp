/*
 * Builds throwaway home folders laid out as wine launchers lay theirs out, runs the search for
 * game folders over them, and checks the folder, the label and the wine runner found for each.
 * Document portal paths need no mounted portal, as the search is handed a function that answers
 * from a table of notes. The last test goes on from finding to starting: a shell script in wine's
 * place records the prefix, overrides and arguments it was given, and the test waits for that
 * record. That test changes the process's environment and puts its values back before it checks
 * anything.
 */
#include "support/GameFolderFixture.h"
#include "support/HoldingFixture.h"
#include "support/ListFileItems.h"
#include "support/TestMain.h"
#include "support/WorkingFolder.h"

#include "gamefolder/GameFolderSearch.h"
#include "gamefolder/GameProgram.h"
#include "gamefolder/InstallCampaign.h"
#include "gamefolder/LoadAtStartup.h"
#include "holding/Texts.h"
#include "platform/text/PathText.h"
#include "registry/ReadListFile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif

using namespace tavrin;
using namespace tavrin::test;

namespace {

// A home folder laid out as Wine and the launchers lay theirs out, with a game folder in each.
struct LaunchersHome
{
    // The first test compares the whole list found, and picks entries by index, so a game folder
    // added here changes what it has to expect.
    LaunchersHome()
    {
        // Heroic: a prefix per game, the game installed outside it.
        write(".config/heroic/GamesConfig/1207659063.json",
              R"({"1207659063": {"winePrefix": ")" + path("Games/Heroic/Prefixes/PG2") +
                  R"(", "wineVersion": {"bin": ")" + path("heroic-wine/bin/wine") +
                  R"(", "name": "Wine-GE", "type": "wine"}}})");
        // The number joins the two Heroic files: it is the settings file's name and key, and the
        // appName here. The expected label, Panzer General 2, stands in these files just as the
        // last part of the install path.
        write(".config/heroic/gog_store/installed.json",
              R"({"installed": [{"appName": "1207659063", "install_path": ")" +
                  path("Games/Heroic/Panzer General 2") + R"(", "platform": "windows"}]})");
        game("Games/Heroic/Panzer General 2/PG2UK220.EXE");
        // Lutris: the game's settings name its program, its prefix and its wine build.
        write(".config/lutris/games/panzer-general-2-1681.yml",
              "name: Panzer General 2\ngame:\n  exe: drive_c/PG2/PG2UK102G.exe\n  prefix: " +
                  path("Games/lutris-pg2") +
                  "\nwine:\n  version: lutris-7.2\n  overrides:\n    ddraw: n,b\nsystem: {}\n");
        // The settings give the program relative to the prefix: Games/lutris-pg2 and
        // drive_c/PG2/PG2UK102G.exe make this path. The label expected is the settings file's name
        // without .yml, not the name written inside it.
        game("Games/lutris-pg2/drive_c/PG2/PG2UK102G.exe");
        // Bottles: the bottle is the prefix; its runner is one of Bottles' own.
        write(".local/share/bottles/bottles/Games/bottle.yml",
              "Name: Games\nRunner: soda-7.0-9\nPath: Games\nDLL_Overrides:\n  winmm: n,b\n");
        game(".local/share/bottles/bottles/Games/drive_c/Program Files/SSI/PANZER2.EXE");
        // Steam: compatibility data of a non-Steam game, with a Proton to run it.
        write(".local/share/Steam/steamapps/common/Proton 8.0/proton", "#!/bin/sh\n");
        // In lower case here and in upper case in Heroic's folder, so both are found just when the
        // match ignores case.
        game(".local/share/Steam/steamapps/compatdata/2871045231/pfx/drive_c/GOG Games/PG2/"
             "pg2uk220.exe");
        // Wine's own prefix; its Windows folder and its links to the home folder are not
        // searched.
        game(".wine/drive_c/Games/PG2/PG2UK102G.exe");
        game(".wine/drive_c/windows/PG2UK102G.exe");
        // The link leads to Games, which holds the Heroic and Lutris folders. Following it would
        // reach those a second time, as if they lay in Wine's own prefix.
        QDir(home.path()).mkpath(".wine/drive_c/users/me");
        QFile::link(home.filePath("Games"), home.filePath(".wine/drive_c/users/me/Desktop"));
    }

    QString path(const QString& relative) const { return home.filePath(relative); }
    void write(const QString& relative, const QString& text) const
    {
        // Opening a file for writing doesn't create the folders above it.
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile file(path(relative));
        // A failed check returns from this method alone: the failure is recorded, but the
        // constructor or test that called goes on.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    void game(const QString& program) const { write(program, "MZ a Windows program"); }

    // The folder is deleted together with this object, so a LaunchersHome has to live as long as
    // its paths are in use.
    QTemporaryDir home;
};

// Stands in for the document portal's notes: the real path noted on each path through it.
HostPathReader portalNotes(const QHash<QString, QString>& notes)
{
    // The table is captured by value, so the reader may outlive the caller's. A path without an
    // entry gives an empty string, which means no note. The lookup is exact and doesn't try parent
    // folders; that is left to the code under test.
    return [notes](const QString& path) { return notes.value(path); };
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data runs first and
// supplies the rows for the slot it is named after.
class GameFolderSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void gameFoldersAreFoundWhereTheLaunchersKeepThem()
    {
#ifdef Q_OS_WIN
        QSKIP("The launchers and their prefixes are those of Linux.");
#endif
        LaunchersHome launchers;
        GameFolderFixture current;
        current.writeFile("PG2UK102G.exe", "program");
        // The temporary folder may itself be reached through a link. The found folders are
        // compared relative to the home folder, so both sides need the canonical form.
        const QString home = QFileInfo(launchers.home.path()).canonicalFilePath();

        // The places are the current folder, a folder that doesn't exist and so adds nothing, the
        // home folder, and an empty $WINEPREFIX.
        const QList<FoundGameFolder> found =
            findGameFolders({current.fileSystemPath(), launchers.path("nowhere"), home, QString()});
        QStringList listed;
        for (const FoundGameFolder& folder : found)
            listed.append(QDir(home).relativeFilePath(folder.folder) + " | " + folder.where);
        QCOMPARE(listed.first(), QDir(home).relativeFilePath(
                                     QFileInfo(current.fileSystemPath()).canonicalFilePath()) +
                                     " | the current folder");
        QCOMPARE(
            listed.mid(1),
            (QStringList{
                "Games/Heroic/Panzer General 2 | Heroic (Panzer General 2)",
                "Games/lutris-pg2/drive_c/PG2 | Lutris (panzer-general-2-1681)",
                ".local/share/bottles/bottles/Games/drive_c/Program Files/SSI | Bottles (Games)",
                ".local/share/Steam/steamapps/compatdata/2871045231/pfx/drive_c/GOG Games/PG2 | "
                "Steam (app 2871045231)",
                ".wine/drive_c/Games/PG2 | Wine (~/.wine)",
            }));
        // Entry 0 is the current folder and 1 is Heroic's, so 2 is Lutris'. The version lutris-7.2
        // from the settings becomes a folder below runners/wine. No such file is written in this
        // home: the runner is named even where its wine isn't there.
        QCOMPARE(found.at(2).runner.binary,
                 launchers.path(".local/share/lutris/runners/wine/lutris-7.2/bin/wine"));
        // The settings' "ddraw: n,b" has to arrive in the form WINEDLLOVERRIDES takes.
        QCOMPARE(found.at(2).runner.dllOverrides, QStringLiteral("ddraw=n,b"));
        QCOMPARE(found.at(3).runner.binary,
                 launchers.path(".local/share/bottles/runners/soda-7.0-9/bin/wine"));
        QCOMPARE(found.at(4).runner.kind, WineRunner::Kind::Proton);
        QCOMPARE(found.at(4).runner.binary,
                 launchers.path(".local/share/Steam/steamapps/common/Proton 8.0/proton"));
        QCOMPARE(found.at(5).runner.kind, WineRunner::Kind::System);
    }

    void nothingFoundIsSaidWithWhatWasLookedFor()
    {
        QTemporaryDir empty;
        QVERIFY(findGameFolders({empty.path(), empty.path(), empty.path(), {}}).isEmpty());
        QVERIFY(gameFoldersListing({}).contains("PG2UK102G.exe, PG2UK220.EXE, PANZER2.EXE"));

        // At start, the message names the launchers' prefixes where they were looked in; where
        // none were, it asks for the Tavrin folder to be put into the game folder.
        const GameFolderSearch settled{false, empty.path(), empty.path(), empty.path()};
        // The third place, the home folder, is empty here, so no launcher's prefixes are looked in
        // and the message names the paths from the settled search instead.
        QCOMPARE(noGameFolderFound(settled, {empty.path(), empty.path(), QString(), {}}),
                 Texts::gameFolderNotFound(gameProgramNames(), empty.path(), empty.path(),
                                           empty.path()));
#ifndef Q_OS_WIN
        QCOMPARE(noGameFolderFound(settled, {empty.path(), empty.path(), empty.path(), {}}),
                 Texts::gameFolderNotFoundInPrefixes(gameProgramNames(), empty.path()));
#endif
    }

    // A prefix handed over through the document portal is searched, and started, in the real
    // folder: as $WINEPREFIX, as the prefix a launcher's settings name, as the current folder.
    void foldersThroughTheDocumentPortalAreTheRealOnes()
    {
#ifdef Q_OS_WIN
        QSKIP("The launchers and their prefixes are those of Linux.");
#endif
        LaunchersHome launchers;
        const QString home = QFileInfo(launchers.home.path()).canonicalFilePath();
        launchers.game("Portal/pfx/drive_c/PG2/PG2UK102G.exe");
        launchers.game("Portal/current/PG2UK220.EXE");
        launchers.write(".config/lutris/games/pg2-portal.yml",
                        "game:\n  exe: drive_c/Lutris PG2/PG2UK102G.exe\n  prefix: "
                        "/run/user/1000/doc/cd34/lutris\nwine:\n  version: lutris-7.2\n");
        launchers.game("Portal/lutris/drive_c/Lutris PG2/PG2UK102G.exe");
        const HostPathReader notes =
            portalNotes({{"/run/user/1000/doc/ab12/pfx", home + "/Portal/pfx"},
                         {"/run/user/1000/doc/cd34/lutris", home + "/Portal/lutris"},
                         {"/run/user/1000/doc/ef56/current", home + "/Portal/current"}});

        GameSearchPlaces places{"/run/user/1000/doc/ef56/current", launchers.path("nowhere"), home,
                                "/run/user/1000/doc/ab12/pfx"};
        // Without these notes the made-up /run/user paths couldn't be led to the folders in this
        // home.
        places.readHostPath = notes;
        QStringList listed;
        for (const FoundGameFolder& folder : findGameFolders(places))
            listed.append(folder.folder + " | " + folder.where);
        // The home's other game folders are listed too, so the test asks for single entries and
        // not for the whole list.
        QVERIFY2(listed.contains(home + "/Portal/current | the current folder"),
                 qPrintable(listed.join('\n')));
        QVERIFY2(listed.contains(home + "/Portal/lutris/drive_c/Lutris PG2 | Lutris (pg2-portal)"),
                 qPrintable(listed.join('\n')));
        QVERIFY2(listed.contains(home + "/Portal/pfx/drive_c/PG2 | WINEPREFIX"),
                 qPrintable(listed.join('\n')));
        QVERIFY(!listed.join('\n').contains("/run/user/"));

        // The note is on the prefix, two levels above the folder asked for, so the runner is found
        // only if the path is first taken to the real one by way of its parents.
        const WineRunner runner =
            launcherRunnerFor("/run/user/1000/doc/cd34/lutris/drive_c/Lutris PG2", home, notes);
        QCOMPARE(runner.launcher, QStringLiteral("Lutris"));
        QCOMPARE(runner.prefix, home + "/Portal/lutris");
    }

    void aPathThroughTheDocumentPortalIsTakenToTheRealOne_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("notes"); // "portal path=real path", @ the real folder
        QTest::addColumn<QString>("expected");
        const QString exported = "/run/user/1000/doc/ab12/PG2";
        QTest::newRow("the exported folder") << exported << QStringList{exported + "=@"} << "@";
        // Neither Games nor drive_c has a note, so PG2's is used and the rest of the path is put
        // back behind it: @ and /drive_c/Games.
        QTest::newRow("below it, noted only there")
            << exported + "/drive_c/Games" << QStringList{exported + "=@"} << "@/drive_c/Games";
        // Both PG2 and drive_c have notes; the one nearer to the full path wins, so /elsewhere
        // must not show in the result.
        QTest::newRow("below it, the nearest note")
            << exported + "/drive_c/Games"
            << QStringList{exported + "=/elsewhere", exported + "/drive_c=@/drive_c"}
            << "@/drive_c/Games";
        QTest::newRow("by application")
            << "/run/user/1000/doc/by-app/com.example.Launcher/ab12/PG2/drive_c"
            << QStringList{"/run/user/1000/doc/by-app/com.example.Launcher/ab12/PG2=@"}
            << "@/drive_c";
        QTest::newRow("untidy") << exported + "//drive_c/./Games/../Games/"
                                << QStringList{exported + "=@"} << "@/drive_c/Games";
        QTest::newRow("no note") << exported << QStringList{} << exported;
        // From here on the path has to come back unchanged. This note names a folder the test
        // never makes, and a note is followed only to a folder that exists.
        QTest::newRow("a note of a folder that is gone")
            << exported << QStringList{exported + "=@/gone"} << exported;
        QTest::newRow("a relative note") << exported << QStringList{exported + "=PG2"} << exported;
        // The folder named after the document's id lies above what is exported, so a note on it is
        // not followed.
        QTest::newRow("the document's own folder")
            << "/run/user/1000/doc/ab12" << QStringList{"/run/user/1000/doc/ab12=@"}
            << "/run/user/1000/doc/ab12";
        // "docs" begins like "doc", so the portal's folder has to be matched as a whole path part,
        // not as leading text.
        QTest::newRow("not the portal")
            << "/run/user/1000/docs/ab12/PG2" << QStringList{"/run/user/1000/docs/ab12/PG2=@"}
            << "/run/user/1000/docs/ab12/PG2";
        QTest::newRow("a plain folder")
            << "/home/me/PG2" << QStringList{"/home/me/PG2=@"} << "/home/me/PG2";
    }

    void aPathThroughTheDocumentPortalIsTakenToTheRealOne()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, notes);
        QFETCH(QString, expected);
        QTemporaryDir real;
        // The folders the rows lead to must exist, or their notes would be passed over like the
        // one to @/gone.
        QVERIFY(QDir(real.path()).mkpath("drive_c/Games"));
        QHash<QString, QString> noted;
        // Splits at the first equals sign: "/run/user/1000/doc/ab12/PG2=@/drive_c" gives the
        // portal path as key and the temporary folder's drive_c as value.
        for (const QString& note : notes)
            noted.insert(note.section('=', 0, 0), note.section('=', 1).replace("@", real.path()));
        QCOMPARE(outsideDocumentPortal(path, portalNotes(noted)),
                 QString(expected).replace("@", real.path()));
    }

    // The note is the extended attribute the portal's file system gives what it exports.
    void thePortalsNoteIsItsExtendedAttribute()
    {
#ifndef Q_OS_LINUX
        QSKIP("The document portal is Linux's.");
#else
        QTemporaryDir exported;
        QVERIFY(documentPortalHostPath(exported.path()).isEmpty());
        // The path has 18 characters; the length of 19 takes in the NUL, which the result must no
        // longer have.
        const QByteArray host("/home/me/Games/PG2\0", 19); // some versions end it with a NUL
        if (setxattr(QFile::encodeName(exported.path()).constData(),
                     "user.document-portal.host-path", host.constData(), host.size(), 0) != 0)
            QSKIP("The temporary folder's file system keeps no extended attributes.");
        QCOMPARE(documentPortalHostPath(exported.path()), QStringLiteral("/home/me/Games/PG2"));
#endif
    }

    // Start runs a game folder of a launcher's prefix with that launcher's wine build, in that
    // prefix, with its overrides: here a stand-in for Lutris' wine that records how it was run.
    // Where that wine is gone, the system's runs it, and a message says so.
    void startUsesTheLaunchersWine_data()
    {
        QTest::addColumn<bool>("launchersWine");
        QTest::newRow("the launcher's wine") << true;
        QTest::newRow("the launcher's wine gone") << false;
    }

    void startUsesTheLaunchersWine()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows starts its programs itself.");
#else
        QFETCH(bool, launchersWine);
        LaunchersHome launchers;
        const QString record = launchers.path("wine-ran.txt");
        const QString lutrisWine =
            launchers.path(".local/share/lutris/runners/wine/lutris-7.2/bin/wine");
        // With the launcher's wine gone, the script goes to bin/wine instead, where the PATH set
        // below finds it as the system's wine.
        const QString wine = launchersWine ? lutrisWine : launchers.path("bin/wine");
        launchers.write(QDir(launchers.home.path()).relativeFilePath(wine),
                        "#!/bin/sh\n{ echo \"prefix $WINEPREFIX\"; echo \"overrides "
                        "$WINEDLLOVERRIDES\"; echo \"arguments $*\"; echo end; } > '" +
                            record + "'\n");
        // A newly written file isn't executable, and the script has to be run as a program.
        QFile(wine).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray savedHome = qgetenv("HOME");
        const QByteArray savedPath = qgetenv("PATH");
        const QByteArray savedOverrides = qgetenv("WINEDLLOVERRIDES");
        qputenv("HOME", launchers.home.path().toLocal8Bit());
        // The PATH holds just this folder, so a wine installed on the machine can't be started by
        // mistake. The script still runs, as it names /bin/sh in full and uses nothing but the
        // shell's own echo.
        qputenv("PATH", launchers.path("bin").toLocal8Bit());
        // A value inherited from the tester's shell would show up in the record, where the
        // system's wine is expected to have no overrides.
        qunsetenv("WINEDLLOVERRIDES");

        HoldingFixture f;
        const QString game = launchers.path("Games/lutris-pg2/drive_c/PG2");
        WorkingFolder inGameFolder(game);
        f.holding.GameFolder = toPathText(game);
        QFile list(game + "/Tavrin.txt");
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("\"12\"\r\n\"Bulge\"\r\n" + QByteArray("\"\"\r\n").repeated(10));
        list.close();
        // The order matters: the file is closed so that its text is on disk, then read, then a
        // name is selected, and then the game is started.
        ReadListFile(f.holding);
        f.namesList.select("Bulge");
        RunStartSequence(f.holding);
        // Put back before the checks, since a failing check leaves the function at once and later
        // tests would run with the changed values. The script keeps the environment it was started
        // with.
        qputenv("HOME", savedHome);
        qputenv("PATH", savedPath);
        qputenv("WINEDLLOVERRIDES", savedOverrides);

        QCOMPARE(f.messages.messages,
                 launchersWine ? QStringList{}
                               : QStringList{Texts::launcherWineNotFound("Lutris", lutrisWine)});
        QFile ran(record);
        // The script runs on its own, so its record may be missing or half written at first. Up to
        // 250 tries 20 ms apart give it about 5 seconds to write its last line, "end". peek leaves
        // the text unread for readAll below, and the file is closed between tries because an open
        // one can't be opened again. If time runs out, the text is empty and the checks fail.
        for (int i = 0;
             i < 250 && !(ran.open(QIODevice::ReadOnly) && ran.peek(4096).endsWith("end\n")); ++i) {
            ran.close();
            QTest::qWait(20);
        }
        const QString lines = QString::fromUtf8(ran.readAll());
        // The system's wine runs in the prefix the game folder lies in, without the launcher's
        // overrides.
        QVERIFY2(lines.contains("prefix " + launchers.path("Games/lutris-pg2") + "\n"),
                 qPrintable(lines));
        QVERIFY2(lines.contains(launchersWine ? "overrides ddraw=n,b\n" : "overrides \n"),
                 qPrintable(lines));
        // The script writes all its arguments on one line, so matching up to the line's end shows
        // that the program's full path is the sole argument.
        QVERIFY2(lines.contains("arguments " +
                                QFileInfo(game + "/PG2UK102G.exe").absoluteFilePath() + "\n"),
                 qPrintable(lines));
#endif
    }
};

TAVRIN_REGISTER_TEST(GameFolderSearchTest)

#include "GameFolderSearchTest.moc"
