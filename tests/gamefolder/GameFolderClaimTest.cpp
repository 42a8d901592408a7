// One running copy per game folder, tried with real processes: each helper claims a folder the
// way the program does at start-up and holds the claim until it is told to end or is killed.
#include "support/GameFolderFixture.h"
#include "support/HoldingFixture.h"
#include "support/ProcessWaits.h"
#include "support/TestMain.h"
#include "support/Unprivileged.h"
#include "support/WineNames.h"

#include "gamefolder/GameFolderClaim.h"
#include "holding/Texts.h"
#include "platform/files/FolderLock.h"
#include "platform/system/DownloadHandOff.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

using namespace tavrin;
using namespace tavrin::test;

namespace {

// The first line the process writes; empty when it ends or hangs without one.
QString firstLineOf(QProcess& process, int ceiling = processCeiling)
{
    const QDeadlineTimer deadline(ceiling);
    while (!process.canReadLine() && !deadline.hasExpired() &&
           process.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    return QString::fromLocal8Bit(process.readLine()).trimmed();
}

// A started helper: "claimed" when it holds the folder, else the message it showed.
struct Copy
{
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString said;
};

Copy startCopy(const QString& folder, const QStringList& options = {})
{
    Copy copy;
    copy.process->start(QStringLiteral(TAVRIN_CLAIM_HELPER), options + QStringList{folder});
    copy.said = firstLineOf(*copy.process);
    return copy;
}

QString claimed()
{
    return QStringLiteral("claimed");
}

QString refused(const QString& folderText)
{
    return QStringLiteral("message: ") + Texts::gameFolderInUse(folderText);
}

void endCopy(Copy& copy)
{
    copy.process->closeWriteChannel();
    QVERIFY(hasEnded(*copy.process));
    QCOMPARE(copy.process->exitCode(), 0);
}

void killCopy(Copy& copy)
{
    copy.process->kill();
    QVERIFY(hasEnded(*copy.process));
}

QString holderOf(qint64 processNumber)
{
    return QStringLiteral("process %1 on").arg(processNumber);
}

#ifdef Q_OS_WIN
// The folder's path through Wine's drive Z:, which is the Unix root: another spelling of the
// same folder. Empty outside Wine.
QString driveZSpelling(const QString& folder)
{
    const QString unixPath = unixFileNameUnderWine(folder);
    return unixPath.isEmpty() ? QString()
                              : QStringLiteral("Z:") + QDir::toNativeSeparators(unixPath);
}
#else
// A copy that works on the folder through a bind mount of it at another path, made in a mount
// namespace of its own so that the mount ends with it. False where mounts are not allowed.
bool bindMountAllowed(const QString& folder, const QString& at)
{
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("mount"),
                                            QStringLiteral("--bind"), folder, at});
    return probe.waitForFinished(processCeiling) && probe.exitStatus() == QProcess::NormalExit &&
           probe.exitCode() == 0;
}

Copy startCopyThroughBindMount(const QString& folder, const QString& at)
{
    Copy copy;
    copy.process->start(QStringLiteral("unshare"),
                        {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                         QStringLiteral("mount --bind \"$1\" \"$2\" && exec \"$3\" \"$2\""),
                         QStringLiteral("sh"), folder, at, QStringLiteral(TAVRIN_CLAIM_HELPER)});
    copy.said = firstLineOf(*copy.process);
    return copy;
}
#endif

#ifdef Q_OS_LINUX
// A FUSE mount that never answers, one of whose files this process has open: whatever asks
// about that file (its status, through /proc) waits until the mount is taken down.
class StalledMount
{
public:
    StalledMount()
    {
        m_fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
        if (m_fuse < 0) {
            m_unavailable = QStringLiteral("/dev/fuse cannot be opened here");
            return;
        }
        const QByteArray point = QFile::encodeName(m_point.path());
        const QByteArray options = QStringLiteral("fd=%1,rootmode=40000,user_id=%2,group_id=%3")
                                       .arg(m_fuse)
                                       .arg(getuid())
                                       .arg(getgid())
                                       .toLatin1();
        if (::mount("tavrin-stalled", point.constData(), "fuse", MS_NOSUID | MS_NODEV,
                    options.constData()) != 0) {
            m_unavailable = QStringLiteral("no FUSE mount may be made here");
            return;
        }
        m_mounted = true;
        // O_PATH asks the file system nothing.
        m_held = ::open(point.constData(), O_PATH | O_CLOEXEC);
        if (m_held < 0)
            m_unavailable = QStringLiteral("the FUSE mount's root cannot be held open");
    }
    ~StalledMount()
    {
        if (m_fuse >= 0)
            ::close(m_fuse); // every question still waiting on the mount fails now
        if (m_held >= 0)
            ::close(m_held);
        if (m_mounted)
            ::umount2(QFile::encodeName(m_point.path()).constData(), MNT_DETACH);
    }
    StalledMount(const StalledMount&) = delete;
    StalledMount& operator=(const StalledMount&) = delete;

    const QString& unavailable() const { return m_unavailable; }

private:
    QTemporaryDir m_point;
    int m_fuse = -1;
    int m_held = -1;
    bool m_mounted = false;
    QString m_unavailable;
};
#endif

} // namespace

class GameFolderClaimTest : public QObject
{
    Q_OBJECT

private slots:
    void oneCopyPerGameFolder()
    {
        GameFolderFixture one;
        GameFolderFixture other;
        const QStringList before = QDir(one.fileSystemPath()).entryList(QDir::AllEntries);

        Copy first = startCopy(one.fileSystemPath());
        QCOMPARE(first.said, claimed());
        QVERIFY(QString::fromUtf8(one.readFile(FolderLock::fileName()))
                    .contains(holderOf(first.process->processId())));
        const QStringList claimedEntries = QDir(one.fileSystemPath()).entryList(QDir::AllEntries);
        Copy second = startCopy(one.fileSystemPath());
        QCOMPARE(second.said, refused(one.folderText()));
        QVERIFY(hasEnded(*second.process));
        QCOMPARE(second.process->exitCode(), 3);
        Copy elsewhere = startCopy(other.fileSystemPath());
        QCOMPARE(elsewhere.said, claimed());
        QCOMPARE(QDir(one.fileSystemPath()).entryList(QDir::AllEntries), claimedEntries);

        // A copy that was killed leaves its lock file behind; the system's lock ended with it.
        killCopy(first);
        Copy next = startCopy(one.fileSystemPath());
        QCOMPARE(next.said, claimed());

        endCopy(elsewhere);
        endCopy(next);
        // Ended normally, the claim is given back; the lock file stays, and names nobody.
        Copy after = startCopy(one.fileSystemPath());
        QCOMPARE(after.said, claimed());
        endCopy(after);
        QCOMPARE(QDir(one.fileSystemPath()).entryList(QDir::AllEntries), claimedEntries);
        QCOMPARE(one.readFile(FolderLock::fileName()), QByteArray());
        QVERIFY(!before.contains(FolderLock::fileName()));
    }

    // A copy started to add a download hands it to the copy that holds the folder, and says so
    // only when that copy does not take it (here it does not listen: a helper holds the claim).
    void aDownloadGoesToTheCopyThatHoldsTheFolder()
    {
        GameFolderFixture folder;
        const QString download = QDir(folder.fileSystemPath()).filePath("../Fall Gelb.zip");
        int handOvers = 0;
        const auto takenThere = [&] { return ++handOvers > 0; };
        {
            MessageRecorder messages;
            FolderLock claim;
            QCOMPARE(claimGameFolderForDownload(claim, messages, folder.fileSystemPath(), download,
                                                takenThere),
                     DownloadClaim::Claimed);
            QCOMPARE(handOvers, 0); // a free folder is claimed, never handed over to
        }
        Copy holder = startCopy(folder.fileSystemPath());
        QCOMPARE(holder.said, claimed());
        MessageRecorder messages;
        FolderLock claim;
        QCOMPARE(claimGameFolderForDownload(claim, messages, folder.fileSystemPath(), download,
                                            takenThere),
                 DownloadClaim::HandedOver);
        QCOMPARE(messages.messages, QStringList{});
        QCOMPARE(claimGameFolderForDownload(claim, messages, folder.fileSystemPath(), download,
                                            [&] {
                                                return handDownloadOver(folder.fileSystemPath(),
                                                                        download,
                                                                        2000) == HandOff::Taken;
                                            }),
                 DownloadClaim::Refused);
        QCOMPARE(messages.messages, QStringList{Texts::downloadNotHandedOver(
                                        QDir::toNativeSeparators(download), folder.folderText())});
        endCopy(holder);
    }

    // What a lock file says does not decide: one that no process holds is taken, whoever it
    // names. Under Wine process numbers start afresh with each start of its server; the
    // Windows program writes its Windows number and Wine's spelling of the machine's name.
    void aLockFileLeftBehindIsTakenWhateverItSays_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QByteArray host = QSysInfo::machineHostName().toLatin1();
        QTest::newRow("this process's number")
            << QByteArray::number(QCoreApplication::applicationPid()) + "\ntavrin\n" + host + "\n";
#ifndef Q_OS_WIN
        QTest::newRow("a running process's number, as the Windows program writes it")
            << QByteArray::number(getppid()) + "\ntavrin\n" + host.toUpper() +
                   "\n40453558-f752-4edc-8cda-ff9a53ccd550\n\n";
#endif
        QTest::newRow("another machine") << QByteArray("1\ntavrin\nfileserver\n");
        QTest::newRow("nothing") << QByteArray();
    }

    void aLockFileLeftBehindIsTakenWhateverItSays()
    {
        QFETCH(QByteArray, text);
        GameFolderFixture folder;
        folder.writeFile(FolderLock::fileName(), text);

        FolderLock now;
        QCOMPARE(now.claim(folder.fileSystemPath()), FolderLock::Claim::Held);
        QVERIFY(now.held());
        QVERIFY(QString::fromUtf8(folder.readFile(FolderLock::fileName()))
                    .contains(holderOf(QCoreApplication::applicationPid())));
        // Still one claim: a copy started now is refused.
        Copy other = startCopy(folder.fileSystemPath());
        QCOMPARE(other.said, refused(folder.folderText()));
        QVERIFY(hasEnded(*other.process));
    }

    // Copies started at the same instant on a folder whose lock a kill left behind: exactly
    // one of them works there, round after round.
    void copiesStartedAtOnceMakeOneClaim()
    {
        GameFolderFixture folder;
        Copy killed = startCopy(folder.fileSystemPath());
        QCOMPARE(killed.said, claimed());
        killCopy(killed);
        QVERIFY(folder.exists(FolderLock::fileName()));
#ifdef Q_OS_WIN
        const int rounds = 8; // each start of a process costs much more under Wine
#else
        const int rounds = 40;
#endif
        for (int round = 0; round < rounds; ++round) {
            Copy copies[2] = {startCopy(folder.fileSystemPath(), {QStringLiteral("--on-go")}),
                              startCopy(folder.fileSystemPath(), {QStringLiteral("--on-go")})};
            for (Copy& copy : copies) {
                QCOMPARE(copy.said, QStringLiteral("ready"));
                copy.process->write("\n");
            }
            for (Copy& copy : copies)
                QVERIFY(copy.process->waitForBytesWritten(processCeiling));
            int winners = 0;
            for (Copy& copy : copies) {
                copy.said = firstLineOf(*copy.process);
                if (copy.said == claimed())
                    ++winners;
                else
                    QCOMPARE(copy.said, refused(folder.folderText()));
            }
            QVERIFY2(winners == 1,
                     qPrintable(QStringLiteral("round %1: %2 copies claimed the folder")
                                    .arg(round)
                                    .arg(winners)));
            // The winner is killed, so that each round starts from a lock file left behind.
            for (Copy& copy : copies)
                killCopy(copy);
        }
    }

    // One folder under two paths is one game folder: its copies would save one list file.
    void twoSpellingsOfOneFolderAreOneClaim()
    {
        GameFolderFixture folder;
        QTemporaryDir elsewhere;
#ifdef Q_OS_WIN
        const QString spelling = driveZSpelling(folder.fileSystemPath());
        if (spelling.isEmpty())
            QSKIP("Only Wine gives a folder a second drive letter by itself");
        Copy first = startCopy(folder.fileSystemPath());
        QCOMPARE(first.said, claimed());
        Copy second = startCopy(spelling);
#else
        const QString spelling = elsewhere.filePath(QStringLiteral("PG2"));
        QVERIFY(QDir().mkpath(spelling));
        const bool bindMount = bindMountAllowed(folder.fileSystemPath(), spelling);
        if (!bindMount) {
            // Without the right to mount, a link is the other spelling there is.
            qWarning("No bind mount here: the folder is reached through a link instead");
            QVERIFY(QDir(spelling).removeRecursively());
            QVERIFY(QFile::link(folder.fileSystemPath(), spelling));
        }
        Copy first = startCopy(folder.fileSystemPath());
        QCOMPARE(first.said, claimed());
        Copy second = bindMount ? startCopyThroughBindMount(folder.fileSystemPath(), spelling)
                                : startCopy(spelling);
#endif
        QCOMPARE(second.said, QStringLiteral("message: ") +
                                  Texts::gameFolderInUse(QDir::toNativeSeparators(spelling)));
        QVERIFY(hasEnded(*second.process));
        QCOMPARE(second.process->exitCode(), 3);
        endCopy(first);
    }

#ifndef Q_OS_WIN
    // Another user who may write the game folder meets root's lock: refused while root's copy
    // runs, let in once it was killed, and the lock file is never taken away from under it.
    // A lock file that only its owner may write (as a program of another make leaves it) is
    // met all the same.
    void aLockOfAnotherUserIsMetByEveryoneWhoMayWriteTheFolder_data()
    {
        QTest::addColumn<bool>("writableByAll");
        QTest::newRow("as the program makes it") << true;
        QTest::newRow("writable by its owner only") << false;
    }

    void aLockOfAnotherUserIsMetByEveryoneWhoMayWriteTheFolder()
    {
        QFETCH(bool, writableByAll);
        if (!runsAsRoot())
            QSKIP("Only root can start a copy as another user");
        GameFolderFixture folder;
        const QString path = folder.fileSystemPath();
        openToEveryone(path);
        Copy root = startCopy(path);
        QCOMPARE(root.said, claimed());
        const QString lockFile = folder.fileSystemPath(FolderLock::fileName());
        if (!writableByAll)
            QVERIFY(QFile::setPermissions(lockFile, QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ReadGroup | QFile::ReadOther));
        const auto claimAsUser = [&path] {
            FolderLock claim;
            return claim.claim(path);
        };
        QVERIFY(runUnprivileged([&] { return claimAsUser() == FolderLock::Claim::HeldByAnother; }));

        killCopy(root);
        QVERIFY(runUnprivileged([&] { return claimAsUser() == FolderLock::Claim::Held; }));
        QCOMPARE(QFileInfo(lockFile).ownerId(), 0u);
    }

    // A copy in a process namespace of its own (as sandboxes and containers start programs)
    // sees other process numbers, or none, and still meets the lock.
    void aCopyInItsOwnProcessNamespaceMeetsTheLock()
    {
        const QStringList ownNamespace{QStringLiteral("--pid"), QStringLiteral("--fork"),
                                       QStringLiteral("--map-root-user")};
        QProcess probe;
        probe.start(QStringLiteral("unshare"), ownNamespace + QStringList{QStringLiteral("true")});
        if (!probe.waitForFinished(processCeiling) || probe.exitStatus() != QProcess::NormalExit ||
            probe.exitCode() != 0)
            QSKIP("unshare may not make a process namespace here");
        GameFolderFixture folder;
        Copy first = startCopy(folder.fileSystemPath());
        QCOMPARE(first.said, claimed());

        const auto startInOwnNamespace = [&] {
            Copy copy;
            copy.process->start(QStringLiteral("unshare"),
                                ownNamespace + QStringList{QStringLiteral(TAVRIN_CLAIM_HELPER),
                                                           folder.fileSystemPath()});
            copy.said = firstLineOf(*copy.process);
            return copy;
        };
        Copy contained = startInOwnNamespace();
        QCOMPARE(contained.said, refused(folder.folderText()));
        QVERIFY(hasEnded(*contained.process));
        QCOMPARE(contained.process->exitCode(), 3);

        killCopy(first);
        Copy next = startInOwnNamespace();
        QCOMPARE(next.said, claimed());
        Copy outside = startCopy(folder.fileSystemPath());
        QCOMPARE(outside.said, refused(folder.folderText()));
        QVERIFY(hasEnded(*outside.process));
        endCopy(next);
    }

    // Only those who may write the game folder can make or hold a lock in it; for anyone else
    // the lock lies in a folder of their own, named by the folder's identity.
    void aFolderThisUserMayNotWriteIsClaimedInTheUsersOwnFolder()
    {
        GameFolderFixture folder;
        const QString path = folder.fileSystemPath();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        const auto reopen = qScopeGuard([&path] { openToEveryone(path); });
        QVERIFY(runUnprivileged([&path] {
            FolderLock claim;
            if (claim.claim(path) != FolderLock::Claim::Held)
                return false;
            const QString own = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
            const QFileInfo lock(QDir(own).filePath(
                QStringLiteral("tavrin-") + folderIdentity(path) + QStringLiteral(".lock")));
            return !folderIdentity(path).isEmpty() && lock.isFile() &&
                   lock.ownerId() == geteuid() &&
                   !QFile::exists(QDir(path).filePath(FolderLock::fileName()));
        }));
    }

    // A backslash in the game folder's path would read back as a separator from the list file,
    // naming another folder.
    void folderWithABackslashIsRefused()
    {
        QTemporaryDir parent;
        const QString odd = parent.filePath(QStringLiteral("Games\\PG2"));
        QVERIFY(QDir().mkpath(odd));
        QVERIFY(QDir().mkpath(parent.filePath(QStringLiteral("Games/PG2"))));

        MessageRecorder messages;
        FolderLock claim;
        QVERIFY(!claimGameFolder(claim, messages, odd));
        QCOMPARE(messages.messages, QStringList{Texts::gameFolderNotStorable(odd)});
        QCOMPARE(QDir(parent.filePath(QStringLiteral("Games/PG2")))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }
#ifdef Q_OS_LINUX
    // Nothing of other processes is read: a file that another process has open on a disk that
    // does not answer keeps no start waiting.
    void aStartGoesOnWhateverOtherProcessesHaveOpen()
    {
        GameFolderFixture folder;
        // Left behind in the number and the name of a running program: this one.
        folder.writeFile(
            FolderLock::fileName(),
            QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + "\n\n");
        StalledMount stalled;
        if (!stalled.unavailable().isEmpty())
            QSKIP(qPrintable(stalled.unavailable()));

        QElapsedTimer timer;
        timer.start();
        Copy copy;
        copy.process->start(QStringLiteral(TAVRIN_CLAIM_HELPER), {folder.fileSystemPath()});
        copy.said = firstLineOf(*copy.process, 10000);
        const qint64 took = timer.elapsed();
        if (copy.said.isEmpty())
            killCopy(copy); // before the mount is taken down, which would let it go on
        QCOMPARE(copy.said, claimed());
        qInfo("claimed %lld ms after the start", took);
        endCopy(copy);
    }

    // The Windows program under Wine and the Linux program keep each other out of one folder:
    // Wine keeps LockFileEx as a lock of the kind the Linux program takes, on the same byte.
    // Run with TAVRIN_WINDOWS_CLAIM_HELPER naming the Windows build of the helper.
    void theWindowsAndTheLinuxProgramKeepEachOtherOut()
    {
        const QString windowsHelper = qEnvironmentVariable("TAVRIN_WINDOWS_CLAIM_HELPER");
        if (windowsHelper.isEmpty() || !QFileInfo::exists(windowsHelper) ||
            QStandardPaths::findExecutable(QStringLiteral("wine")).isEmpty())
            QSKIP("TAVRIN_WINDOWS_CLAIM_HELPER names no Windows claim helper to run under Wine");
        GameFolderFixture folder;
        const QString windowsPath =
            QStringLiteral("Z:") + QString(folder.fileSystemPath()).replace('/', '\\');
        const auto startWindowsCopy = [&] {
            Copy copy;
            copy.process->start(QStringLiteral("wine"), {windowsHelper, windowsPath});
            copy.said = firstLineOf(*copy.process);
            return copy;
        };
        {
            FolderLock linuxCopy;
            QCOMPARE(linuxCopy.claim(folder.fileSystemPath()), FolderLock::Claim::Held);
            Copy windowsCopy = startWindowsCopy();
            QCOMPARE(windowsCopy.said, refused(windowsPath));
            QVERIFY(hasEnded(*windowsCopy.process));
        }
        Copy windowsCopy = startWindowsCopy();
        QCOMPARE(windowsCopy.said, claimed());
        FolderLock linuxCopy;
        QCOMPARE(linuxCopy.claim(folder.fileSystemPath()), FolderLock::Claim::HeldByAnother);
        killCopy(windowsCopy);
        // Wine's server lets the lock go once it sees its process gone.
        QTRY_COMPARE_WITH_TIMEOUT(linuxCopy.claim(folder.fileSystemPath()), FolderLock::Claim::Held,
                                  30000);
    }
#endif
#endif
};

TAVRIN_REGISTER_TEST(GameFolderClaimTest)
#include "GameFolderClaimTest.moc"
