// One running copy per game folder, tried with real processes: each helper claims a folder the
// way the program does at start-up and holds the claim until it is told to end or is killed.
#include "support/GameFolderFixture.h"
#include "support/HoldingFixture.h"
#include "support/TestMain.h"
#include "support/Unprivileged.h"
#include "support/WineNames.h"

#include "gamefolder/GameFolderClaim.h"
#include "holding/Texts.h"
#include "platform/DownloadHandOff.h"
#include "platform/FolderLock.h"

#include <QCoreApplication>
#include <QDir>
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
#include <unistd.h>
#endif

using namespace tavrin;
using namespace tavrin::test;

namespace {

// A started helper: "claimed" when it holds the folder, else the message it showed.
struct Copy
{
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString said;
};

Copy startCopy(const QString& folder)
{
    Copy copy;
    copy.process->start(QStringLiteral(TAVRIN_CLAIM_HELPER), {folder});
    if (copy.process->waitForReadyRead(10000))
        copy.said = QString::fromLocal8Bit(copy.process->readLine()).trimmed();
    return copy;
}

QString claimed()
{
    return QStringLiteral("claimed");
}

void endCopy(Copy& copy)
{
    copy.process->closeWriteChannel();
    QVERIFY(copy.process->waitForFinished(10000));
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
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit &&
           probe.exitCode() == 0;
}

Copy startCopyThroughBindMount(const QString& folder, const QString& at)
{
    Copy copy;
    copy.process->start(QStringLiteral("unshare"),
                        {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                         QStringLiteral("mount --bind \"$1\" \"$2\" && exec \"$3\" \"$2\""),
                         QStringLiteral("sh"), folder, at, QStringLiteral(TAVRIN_CLAIM_HELPER)});
    if (copy.process->waitForReadyRead(10000))
        copy.said = QString::fromLocal8Bit(copy.process->readLine()).trimmed();
    return copy;
}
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
        const QStringList claimedEntries = QDir(one.fileSystemPath()).entryList(QDir::AllEntries);
        Copy second = startCopy(one.fileSystemPath());
        QCOMPARE(second.said,
                 QStringLiteral("message: ") + Texts::gameFolderInUse(one.folderText()));
        QVERIFY(second.process->waitForFinished(10000));
        QCOMPARE(second.process->exitCode(), 3);
        Copy elsewhere = startCopy(other.fileSystemPath());
        QCOMPARE(elsewhere.said, claimed());
        QCOMPARE(QDir(one.fileSystemPath()).entryList(QDir::AllEntries), claimedEntries);

        // A copy that was killed leaves its lock behind; the next start takes it over.
        first.process->kill();
        QVERIFY(first.process->waitForFinished(10000));
        Copy next = startCopy(one.fileSystemPath());
        QCOMPARE(next.said, claimed());

        for (Copy* copy : {&elsewhere, &next}) {
            copy->process->closeWriteChannel();
            QVERIFY(copy->process->waitForFinished(10000));
            QCOMPARE(copy->process->exitCode(), 0);
        }
        // Ended normally, the claim is given back.
        Copy after = startCopy(one.fileSystemPath());
        QCOMPARE(after.said, claimed());
        after.process->closeWriteChannel();
        QVERIFY(after.process->waitForFinished(10000));
        QCOMPARE(QDir(one.fileSystemPath()).entryList(QDir::AllEntries), before);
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

    // A lock left by a killed copy whose process number this process now has: under Wine the
    // numbers start afresh with each start of its server.
    void lockLeftUnderThisProcessNumberIsTakenOver()
    {
        GameFolderFixture folder;
        const QString lockFile = folder.fileSystemPath(FolderLock::fileName());
        QByteArray leftBehind;
        {
            FolderLock earlier;
            QVERIFY(earlier.claim(folder.fileSystemPath()));
            leftBehind = folder.readFile(FolderLock::fileName());
        }
        QVERIFY(!leftBehind.isEmpty() && !QFile::exists(lockFile));
        QFile file(lockFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(leftBehind);
        file.close();

        FolderLock now;
        QVERIFY(now.claim(folder.fileSystemPath()));
        // Still one claim: a copy started now is refused.
        Copy other = startCopy(folder.fileSystemPath());
        QCOMPARE(other.said,
                 QStringLiteral("message: ") + Texts::gameFolderInUse(folder.folderText()));
        QVERIFY(other.process->waitForFinished(10000));
    }

#ifdef Q_OS_LINUX
    // The Windows program under Wine writes a lock in its Windows process number (which here
    // may name any process) and Wine's spelling of the machine's name. Ended by force, it
    // leaves a lock that no process has open, which the next copy takes over; while a process
    // has it open, it is held.
    void aLockOfTheWindowsProgramIsHeldWhileOpenAndTakenOverAfter()
    {
        GameFolderFixture folder;
        const QString lockFile = folder.fileSystemPath(FolderLock::fileName());
        const QByteArray wineLock = QByteArray::number(getppid()) + "\ntavrin\n" +
                                    QSysInfo::machineHostName().toUpper().toLatin1() +
                                    "\n40453558-f752-4edc-8cda-ff9a53ccd550\n\n";
        QFile file(lockFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(wineLock);
        file.close();
        {
            QFile holder(lockFile);
            QVERIFY(holder.open(QIODevice::ReadOnly));
            FolderLock refused;
            QVERIFY(!refused.claim(folder.fileSystemPath()));
        }
        QCOMPARE(folder.readFile(FolderLock::fileName()), wineLock);

        FolderLock now;
        QVERIFY(now.claim(folder.fileSystemPath()));
        Copy other = startCopy(folder.fileSystemPath()); // and it is held again
        QCOMPARE(other.said,
                 QStringLiteral("message: ") + Texts::gameFolderInUse(folder.folderText()));
        QVERIFY(other.process->waitForFinished(10000));
    }
#endif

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
        QVERIFY(second.process->waitForFinished(10000));
        QCOMPARE(second.process->exitCode(), 3);
        endCopy(first);
    }

#ifndef Q_OS_WIN
    // Root's copy was killed and left its lock; another user who may write the game folder
    // starts the program there.
    void aLockLeftByAnotherUserIsTakenOver()
    {
        GameFolderFixture folder;
        openToEveryone(folder.fileSystemPath());
        Copy killed = startCopy(folder.fileSystemPath());
        QCOMPARE(killed.said, claimed());
        killed.process->kill();
        QVERIFY(killed.process->waitForFinished(10000));

        const QString path = folder.fileSystemPath();
        QVERIFY(runUnprivileged([&path] {
            FolderLock claim;
            return claim.claim(path) &&
                   QFileInfo(QDir(path).filePath(FolderLock::fileName())).ownerId() == geteuid();
        }));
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
            if (!claim.claim(path))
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
#endif
};

TAVRIN_REGISTER_TEST(GameFolderClaimTest)
#include "GameFolderClaimTest.moc"
