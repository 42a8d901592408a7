// Game folders holding links, devices and pipes, and campaigns that bring the game's own program
// or this program's: an install or the stock restore never writes outside the game folder, into
// SSI, or over the list file or a program, and never hangs on a name that is no regular file.
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/TestMain.h"

#include "gamefolder/InstallCampaign.h"
#include "gamefolder/LoadAtStartup.h"
#include "holding/Texts.h"
#include "platform/files/ErrorState.h"
#include "registry/ReadListFile.h"
#include "support/WineNames.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace tavrin;
using namespace tavrin::test;

namespace {

// A game folder with its stock set, whose one campaign "Camp" holds the given file slots.
struct HostileFolder : GameFolderRun
{
    HostileFolder() : GameFolderRun({.stockSet = true, .stockFilesInPlace = true}) {}

    void install(const QStringList& files)
    {
        folder.writeListFile(listFileItems({{"Camp", files}}));
        ReadListFile(holding);
        messages.messages.clear();
        namesList.select(QStringLiteral("Camp"));
        InstallCampaign(holding);
    }

    static QStringList copyMessages(int errorNumber, const QString& slot)
    {
        const QString target = slot.mid(slot.lastIndexOf('\\'));
        return {ErrorState::standardMessageFor(errorNumber), Texts::copyFailed(target, slot)};
    }
};

#ifdef Q_OS_UNIX
bool makePipe(const QString& path)
{
    return mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
}

bool pipesCanBeMade()
{
    return true;
}

QString endlessDevice()
{
    return QStringLiteral("\\dev\\zero");
}
#else
// Under Wine, by Unix's own program, which Wine starts but cannot wait for.
bool makePipe(const QString& path)
{
    const QString unixPath = unixFileNameUnderWine(path);
    if (unixPath.isEmpty() ||
        !QProcess::startDetached(QStringLiteral("/usr/bin/mkfifo"), {unixPath}))
        return false;
    QDeadlineTimer made(10000);
    // The toolkit finds no attributes there, but the pipe opens (without waiting, under Wine).
    while (!QFile(path).open(QIODevice::ReadOnly)) {
        if (made.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

bool pipesCanBeMade()
{
    return !unixFileNameUnderWine(QDir::tempPath()).isEmpty();
}

QString endlessDevice()
{
    return QStringLiteral("Z:\\dev\\zero");
}
#endif

} // namespace

class HostileGameFolderTest : public QObject
{
    Q_OBJECT

private slots:
#ifdef Q_OS_UNIX
    // On Windows QFile::link() makes a shortcut, which is a plain file to every copy.
    void linksInTheGameFolderAreNeverWrittenThrough_data()
    {
        QTest::addColumn<QString>("linkName");
        QTest::addColumn<QString>("linkTarget"); // below the game folder, or "outside"
        QTest::newRow("a stock file linked into SSI") << "Misc.txt"
                                                      << "SSI/Misc.txt";
        QTest::newRow("a campaign target linked to the list file") << "Map1.shp"
                                                                   << "Tavrin.txt";
        QTest::newRow("a campaign target linked outside") << "Units.txt"
                                                          << "outside";
    }

    void linksInTheGameFolderAreNeverWrittenThrough()
    {
        QFETCH(QString, linkName);
        QFETCH(QString, linkTarget);
        HostileFolder f;
        QTemporaryDir outsideFolder;
        const QString slot = f.folder.writeFile("Camp/" + linkName, "the campaign's own");
        f.folder.writeListFile(listFileItems({{ "Camp", { slot } }}));
        const QString target = linkTarget == "outside" ? outsideFolder.filePath("elsewhere.txt")
                                                       : f.folder.fileSystemPath(linkTarget);
        if (linkTarget == "outside") {
            QFile outside(target);
            QVERIFY(outside.open(QIODevice::WriteOnly));
            outside.write("not the game's");
        }
        QFile::remove(f.folder.fileSystemPath(linkName));
        QVERIFY(QFile::link(target, f.folder.fileSystemPath(linkName)));
        const QByteArray before = [&] {
            QFile file(target);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();

        f.install({slot});
        QCOMPARE(f.messages.messages,
                 HostileFolder::copyMessages(ErrorNumber::PermissionDenied, slot));
        f.messages.messages.clear();
        LoadAtStartup(f.holding);
        // SSI is complete: the message names the file that could not be put back, and why.
        if (linkName == QLatin1String("Misc.txt"))
            QCOMPARE(f.messages.messages,
                     QStringList{Texts::stockFilesNotRestored({"Misc.txt (The file is a link)"})});

        QFile after(target);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before);
        QVERIFY(QFileInfo(f.folder.fileSystemPath(linkName)).isSymLink());
    }
#endif

    // The game's program, and this program's own, are never replaced by a campaign's file.
    void programFilesAreRefusedTargets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("the game") << "PG2UK102G.exe";
        QTest::newRow("the game, in other case") << "pg2uk102g.EXE";
        QTest::newRow("this program")
            << QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    }

    void programFilesAreRefusedTargets()
    {
        QFETCH(QString, name);
        HostileFolder f;
        f.folder.writeFile("PG2UK102G.exe", "the game itself");
        const QString slot = f.folder.writeFile("Camp/" + name, "a campaign's program");
        f.install({slot});
        const QString target = "\\" + name;
        QCOMPARE(f.messages.messages,
                 (QStringList{Texts::fileNameNotAllowed(target), Texts::copyFailed(target, slot)}));
        QCOMPARE(f.folder.readFile("PG2UK102G.exe"), QByteArray("the game itself"));
    }

    // Under Wine pipes and devices have no attributes: only their open handle tells.
    void devicesAndPipesAreRefusedAtOnce()
    {
        if (!pipesCanBeMade())
            QSKIP("Pipes and devices of Unix are reached only under Wine");
        HostileFolder f;
        QVERIFY(makePipe(f.folder.fileSystemPath("Camp/Pipe.txt")) ||
                (QDir().mkpath(f.folder.fileSystemPath("Camp")) &&
                 makePipe(f.folder.fileSystemPath("Camp/Pipe.txt"))));
        const QString zero = endlessDevice();
        const QString pipe = f.folder.pathText("Camp/Pipe.txt");
        QElapsedTimer timer;
        timer.start();
        f.install({zero, pipe});
        QCOMPARE(f.messages.messages,
                 HostileFolder::copyMessages(ErrorNumber::PathFileAccessError, zero) +
                     HostileFolder::copyMessages(ErrorNumber::PathFileAccessError, pipe));
        QVERIFY(!f.folder.exists("zero"));
        QVERIFY(!f.folder.exists("Pipe.txt"));

        // A pipe among the stock files: the stock message, at once.
        QFile::remove(f.folder.fileSystemPath("SSI/Misc.txt"));
        QVERIFY(makePipe(f.folder.fileSystemPath("SSI/Misc.txt")));
        f.messages.messages.clear();
        LoadAtStartup(f.holding);
        QCOMPARE(f.messages.messages, QStringList{Texts::stockSetNotFound(f.holding.GameFolder)});
        QVERIFY(timer.elapsed() < 5000);
#ifdef Q_OS_WIN
        QVERIFY(removeThroughUnix(f.folder.fileSystemPath("Camp/Pipe.txt")));
        QVERIFY(removeThroughUnix(f.folder.fileSystemPath("SSI/Misc.txt")));
#endif
    }

    void aListFileThatIsNoRegularFileIsUnreadable_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("a pipe") << true;
#ifdef Q_OS_UNIX
        // On Windows QFile::link() makes a shortcut, which is a plain file.
        QTest::newRow("a link to an endless device") << false;
#endif
    }

    void aListFileThatIsNoRegularFileIsUnreadable()
    {
        QFETCH(bool, pipe);
        if (!pipesCanBeMade())
            QSKIP("Pipes of Unix are reached only under Wine");
        HostileFolder f;
        const QString listFile = f.folder.fileSystemPath("Tavrin.txt");
        QVERIFY(pipe ? makePipe(listFile) : QFile::link("/dev/zero", listFile));
        ReadListFile(f.holding);
        const QString path = f.holding.GameFolder + "\\Tavrin.txt";
        QCOMPARE(f.messages.messages, QStringList{Texts::listFileUnreadable(
                                          path, QStringLiteral("Not a regular file"))});
        QCOMPARE(f.holding.SlotCount, 2);
        QVERIFY(f.holding.listFile.unreadable);
#ifdef Q_OS_WIN
        QVERIFY(removeThroughUnix(listFile));
#endif
    }
};

TAVRIN_REGISTER_TEST(HostileGameFolderTest)
#include "HostileGameFolderTest.moc"
