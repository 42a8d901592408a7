#include "ProgramPath.h"
#include "ShellLinkReading.h"
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/ProcessWaits.h"
#include "support/RedirectedDataFolder.h"
#include "support/ShortcutReading.h"
#include "support/TestMain.h"

#include "gamefolder/CampaignShortcut.h"
#include "holding/Texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// The user's applications folder in a temporary folder, for as long as this lives.
class ApplicationsFolder
{
public:
    QString path() const { return QDir(m_dataFolder.path()).filePath("applications"); }
    QStringList entries() const { return QDir(path()).entryList(QDir::Files); }

private:
    RedirectedDataFolder m_dataFolder;
};

// A registered campaign in a game folder with its stock set and the stand-in game.
struct ShortcutFixture : GameFolderRun
{
    explicit ShortcutFixture(const QString& title)
        : GameFolderRun({.stockSet = true, .standInGame = true})
    {
        // The file's content, "campaign", is what the start tests later look for in the game
        // folder's own Equip97.eqp.
        folder.writeListFile(
            listFileItems({{title, {folder.writeFile("Camp/Equip97.eqp", "campaign")}}}));
    }

    ApplicationsFolder applications;
};

QString readText(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as a null string, so a missing entry fails in the
    // caller's comparisons.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The distribution's own check of desktop entries (desktop-file-utils), as menus apply it.
void expectValidDesktopEntry(const QString& file)
{
    // A failed check returns from this helper only: the test is marked as failed, but the calling
    // function goes on.
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    QVERIFY2(!validator.isEmpty(), "desktop-file-validate is missing (desktop-file-utils)");
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(validator, {file});
    QVERIFY(check.waitForFinished(processCeiling));
    QVERIFY2(check.exitCode() == 0, check.readAll().constData());
}

} // namespace

// Windows makes shell links, not desktop entries.
#ifdef Q_OS_WIN
#define SKIP_WHERE_SHORTCUTS_ARE_SHELL_LINKS() QSKIP("Windows makes shell links")
#else
// QSKIP returns from the function it stands in, so the macro goes first in a test, before a
// fixture is built.
#define SKIP_WHERE_SHORTCUTS_ARE_SHELL_LINKS()
#endif

class CampaignShortcutTest : public QObject
{
    Q_OBJECT

private slots:
    // The desktop entry read back as a menu reads it, and its command run as a menu runs it:
    // in its folder, with its words, it installs the campaign and starts the game.
    void desktopEntryStartsTheCampaign_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("comma and spaces") << "Adler, 1940";
        // %f is a field code in an Exec line, and $, the backtick and the backslash are special
        // inside its quotes; all must come back as plain characters.
        QTest::newRow("shell and field characters") << R"(100% $HOME `id` \back\ %f)";
        QTest::newRow("code-page characters, spaces at the ends") << "  Übermäßig – Ærø € ";
        QTest::newRow("characters a file name refuses") << "Sealion: 1940/41?";
        // The title is passed joined to --start=, as one word, so Qt does not take it for its own
        // -reverse option.
        QTest::newRow("one of the toolkit's options") << "-reverse";
    }

    void desktopEntryStartsTheCampaign()
    {
        SKIP_WHERE_SHORTCUTS_ARE_SHELL_LINKS();
        QFETCH(QString, title);
        ShortcutFixture f(title);
        const QByteArray listFile = f.folder.listFileBytes();

        CreateCampaignShortcut(f.holding, title, programPath());
        const QStringList entries = f.applications.entries();
        QCOMPARE(entries.size(), 1);
        // Only the ends of the name are checked, since a title with characters such as : or /
        // cannot be the file name as it stands.
        QVERIFY(entries[0].startsWith("tavrin-") && entries[0].endsWith(".desktop"));
        const QString file = QDir(f.applications.path()).filePath(entries[0]);
        QCOMPARE(f.messages.messages,
                 QStringList{Texts::shortcutMade(QDir::toNativeSeparators(file))});
        QCOMPARE(f.folder.listFileBytes(), listFile);

        const QMap<QString, QString> keys = desktopEntryKeys(readText(file));
        QCOMPARE(keys.value("Type"), QString("Application"));
        QCOMPARE(desktopString(keys.value("Name")), title);
        QCOMPARE(desktopString(keys.value("Path")), f.folder.fileSystemPath());
        QVERIFY(!keys.contains("Icon")); // the game folder has no picture of the game
        // Two layers, undone in order: the escapes of a desktop entry string first, then the
        // quoting of the Exec words.
        const QStringList command = desktopExecWords(desktopString(keys.value("Exec")));
        QCOMPARE(command, (QStringList{programPath(), "--start=" + title}));
        expectValidDesktopEntry(file);

        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Offscreen needs no display, but a message box would wait there with nobody to close it;
        // the time limit below turns that wait into a failure.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        run.setProcessEnvironment(environment);
        run.setWorkingDirectory(desktopString(keys.value("Path")));
        run.start(command.first(), command.mid(1));
        const bool ended = run.waitForFinished(processCeiling);
        if (!ended)
            run.kill();
        QVERIFY2(ended, "the program did not end: a message was shown");
        QCOMPARE(run.exitCode(), 0);
        // The campaign's file lay in Camp; finding its content in the game folder itself shows the
        // install, and the record shows that the game was started.
        QCOMPARE(f.folder.readFile("Equip97.eqp"), QByteArray("campaign"));
        QVERIFY(!f.folder.standInRecord().isEmpty());
    }

    void iconIsThePictureBesideTheGame()
    {
        SKIP_WHERE_SHORTCUTS_ARE_SHELL_LINKS();
        ShortcutFixture f("Zestorer");
        // Written before the shortcut is made, so that it is there to be found; without the
        // picture the entry has no Icon key, as desktopEntryStartsTheCampaign checks.
        f.folder.writeFile("PG2UK102G.png", "picture");
        CreateCampaignShortcut(f.holding, "Zestorer", programPath());

        const QString file = QDir(f.applications.path()).filePath("tavrin-Zestorer.desktop");
        const QMap<QString, QString> keys = desktopEntryKeys(readText(file));
        QCOMPARE(desktopString(keys.value("Icon")), f.folder.fileSystemPath("PG2UK102G.png"));
        expectValidDesktopEntry(file);
    }

    // Titles that make one file name, an entry of another program under that name, and links
    // there: each shortcut gets a name of its own, and nothing is written through a link.
    void shortcutsNeverReplaceAnEntryOrWriteThroughALink()
    {
        SKIP_WHERE_SHORTCUTS_ARE_SHELL_LINKS();
        ShortcutFixture f("Kursk: North");
        QDir().mkpath(f.applications.path());
        const QDir applications(f.applications.path());
        QFile other(applications.filePath("tavrin-Kursk.desktop"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("another program's entry");
        other.close();
        const QString outside = f.folder.writeFile("outside.txt", "outside");
        QVERIFY(QFile::link(outside, applications.filePath("tavrin-Kursk (2).desktop")));
        // A link to nothing: a plain existence check follows it and reports the name as free, and
        // a write through it would create the target.
        QVERIFY(QFile::link(f.folder.fileSystemPath("nowhere"),
                            applications.filePath("tavrin-Kursk (3).desktop")));

        // The first two titles both become "Kursk_ North", so the second gets (2). "Kursk" finds
        // its plain name, (2) and (3) taken and gets (4). The first title again gets (3): a
        // repeated title makes a further entry and does not reuse the old one.
        const QStringList titles{"Kursk: North", "Kursk? North", "Kursk", "Kursk: North"};
        for (const QString& title : titles)
            CreateCampaignShortcut(f.holding, title, programPath());

        const QStringList files{"tavrin-Kursk_ North.desktop", "tavrin-Kursk_ North (2).desktop",
                                "tavrin-Kursk (4).desktop", "tavrin-Kursk_ North (3).desktop"};
        QStringList made;
        for (qsizetype i = 0; i < titles.size(); ++i) {
            const QString file = applications.filePath(files[i]);
            made.append(Texts::shortcutMade(QDir::toNativeSeparators(file)));
            QVERIFY2(!QFileInfo(file).isSymbolicLink(), qPrintable(files[i]));
            QCOMPARE(desktopString(desktopEntryKeys(readText(file)).value("Name")), titles[i]);
        }
        QCOMPARE(f.messages.messages, made);
        QCOMPARE(readText(applications.filePath("tavrin-Kursk.desktop")),
                 QString("another program's entry"));
        QCOMPARE(f.folder.readFile("outside.txt"), QByteArray("outside"));
        QVERIFY(!f.folder.exists("nowhere"));
    }

    void shortcutThatCannotBeWrittenSaysWhy()
    {
        SKIP_WHERE_SHORTCUTS_ARE_SHELL_LINKS();
        ShortcutFixture f("Zestorer");
        // A file where the applications folder should be: nothing can be made in it.
        QDir().mkpath(QFileInfo(f.applications.path()).path());
        QFile blocker(f.applications.path());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        CreateCampaignShortcut(f.holding, "Zestorer", programPath());
        QCOMPARE(f.messages.messages.size(), 1);
        const QString file =
            QDir::toNativeSeparators(f.applications.path() + "/tavrin-Zestorer.desktop");
        // The reason is left empty here, so just the start is compared; the message may go on with
        // the reason for the failure.
        QVERIFY2(f.messages.messages[0].startsWith(Texts::shortcutNotMade(file, {})),
                 qPrintable(f.messages.messages[0]));
    }

#ifdef Q_OS_WIN
    // The shell link read back through the shell's link object, and started as the desktop
    // starts it: the program, its one command line, in the game folder.
    void shellLinkStartsTheCampaign_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("comma and spaces") << "Adler, 1940";
        // In a Windows command line a backslash before a closing quote escapes the quote, so the
        // one at the end needs doubling.
        QTest::newRow("backslashes, one at the end") << R"(\back\ and end\)";
        QTest::newRow("percent signs and shell characters") << "100% %PATH% $HOME & | ^";
        QTest::newRow("code-page characters, spaces at the ends") << "  Übermäßig – Ærø € ";
        QTest::newRow("characters a file name refuses") << "Sealion: 1940/41?";
        QTest::newRow("one of the toolkit's options") << "-reverse";
    }

    void shellLinkStartsTheCampaign()
    {
        QFETCH(QString, title);
        ShortcutFixture f(title);
        const QByteArray listFile = f.folder.listFileBytes();

        CreateCampaignShortcut(f.holding, title, programPath());
        QCOMPARE(f.messages.messages.size(), 1);
        // The text made with no file name is the part before it, so what follows the prefix in the
        // message is the link's path.
        const QString prefix = Texts::shortcutMade(QString());
        QVERIFY2(f.messages.messages[0].startsWith(prefix), qPrintable(f.messages.messages[0]));
        const QString file = f.messages.messages[0].mid(prefix.size());
        // Set up as soon as the path is known, because a failed check below returns at once and
        // the link must still go.
        const auto removeLink = qScopeGuard([&file] { QFile::remove(file); });
        QVERIFY2(file.endsWith(".lnk") && QFileInfo(file).isFile(), qPrintable(file));
        QCOMPARE(f.folder.listFileBytes(), listFile);

        const ShellLink link = readShellLink(file);
        QVERIFY(link.read);
        QCOMPARE(QDir::fromNativeSeparators(link.program), programPath());
        QCOMPARE(windowsCommandLineWords(link.arguments), (QStringList{"--start=" + title}));
        QCOMPARE(QDir::fromNativeSeparators(link.workingFolder), f.folder.fileSystemPath());
        QCOMPARE(QDir::fromNativeSeparators(link.iconFile),
                 f.folder.fileSystemPath("PG2UK102G.exe"));

        QProcess run;
        run.setProgram(link.program);
        // Passed on as written; setArguments would add quoting of its own and so not test the
        // link's.
        run.setNativeArguments(link.arguments);
        run.setWorkingDirectory(link.workingFolder);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        run.setProcessEnvironment(environment);
        run.start();
        const bool ended = run.waitForFinished(processCeiling);
        if (!ended)
            run.kill();
        QVERIFY2(ended, "the program did not end: a message was shown");
        QCOMPARE(run.exitCode(), 0);
        QCOMPARE(f.folder.readFile("Equip97.eqp"), QByteArray("campaign"));
        QVERIFY(!f.folder.standInRecord().isEmpty());
    }
#endif
};

TAVRIN_REGISTER_TEST(CampaignShortcutTest)
#include "CampaignShortcutTest.moc"
