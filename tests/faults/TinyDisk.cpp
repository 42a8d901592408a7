/*
 * Forks a child that mounts a small tmpfs in a private mount namespace, runs the check there and
 * ends without returning to the caller's code. Two channels lead back to the parent: a pipe
 * carries the text of what went wrong, the exit code says which outcome it was. The parent reads
 * the pipe to its end before it waits for the child, then turns both into a TinyDiskRun. The two
 * functions at the end fill and measure a file system, for use inside such a check.
 */
#include "TinyDisk.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#endif

namespace tavrin::test {

#ifdef Q_OS_LINUX
namespace {

// The parent's switch reads these values back from the exit status; a code it does not list counts
// as Failed.
enum ChildExit { Passed = 0, Failed = 1, Unavailable = 2 };

// A pipe may take only part of the text at once, hence the loop. If writing fails the rest is
// dropped, but the exit code still tells the outcome.
[[noreturn]] void finishChild(int reportPipe, ChildExit code, const QByteArray& detail)
{
    qsizetype written = 0;
    while (written < detail.size()) {
        const ssize_t got = ::write(reportPipe, detail.constData() + written,
                                    static_cast<size_t>(detail.size() - written));
        if (got <= 0)
            break;
        written += got;
    }
    ::close(reportPipe);
    _exit(code); // no destructors or exit handlers of the parent's objects
}

// Reads errno, so call it directly after the call that failed.
QByteArray systemError(const char* what)
{
    return QByteArray(what) + ": " + std::strerror(errno);
}

[[noreturn]] void runChild(int reportPipe, const QString& folder, int kilobytes,
                           const std::function<QString()>& check)
{
    if (::unshare(CLONE_NEWNS) != 0)
        finishChild(reportPipe, Unavailable, systemError("unshare(CLONE_NEWNS) was refused"));
    // A new namespace keeps the sharing mode of the mounts it copies. Were "/" still shared, the
    // tmpfs would spread to the parent's namespace too.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        finishChild(reportPipe, Unavailable, systemError("making the mounts private was refused"));
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    if (::mount("tavrin-tiny", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) != 0)
        finishChild(reportPipe, Unavailable, systemError("mounting a tmpfs was refused"));
    const QString failure = check();
    finishChild(reportPipe, failure.isEmpty() ? Passed : Failed, failure.toUtf8());
}

} // namespace
#endif

TinyDiskRun runOnTinyDisk(const QString& folder, int kilobytes,
                          const std::function<QString()>& check)
{
#ifdef Q_OS_LINUX
    using Outcome = TinyDiskRun::Outcome;
    if (::geteuid() != 0)
        return {Outcome::Unavailable, QStringLiteral("mounting a small file system needs root")};
    int report[2];
    if (::pipe(report) != 0)
        return {Outcome::Unavailable, QStringLiteral("no pipe to the child")};
    // fork copies unwritten stdio buffers, and text left in them could come out twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0)
        return {Outcome::Unavailable, QString::fromUtf8(systemError("fork failed"))};
    if (child == 0) {
        ::close(report[0]);
        // Never returns, so the child cannot run on into the parent's half below.
        runChild(report[1], folder, kilobytes, check);
    }
    ::close(report[1]);
    QByteArray detail;
    char buffer[512];
    // read gives 0 only when no write end is open, which is why the parent closed its own first.
    // Waiting for the child before reading could hang: a detail larger than the pipe holds would
    // block its write.
    for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) > 0;)
        detail.append(buffer, got);
    ::close(report[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return {Outcome::Failed, QStringLiteral("lost the child process")};
    // A check that crashes ends here, as Failed with the signal's number.
    if (!WIFEXITED(status))
        return {Outcome::Failed,
                QStringLiteral("the child ended by signal %1").arg(WTERMSIG(status))};
    switch (WEXITSTATUS(status)) {
    case Passed:
        return {Outcome::Passed, {}};
    case Unavailable:
        return {Outcome::Unavailable, QString::fromUtf8(detail)};
    default:
        return {Outcome::Failed, QString::fromUtf8(detail)};
    }
#else
    Q_UNUSED(folder);
    Q_UNUSED(kilobytes);
    Q_UNUSED(check);
    return {TinyDiskRun::Outcome::Unavailable,
            QStringLiteral("a file system of its own needs Linux mount namespaces")};
#endif
}

bool fillFreeSpace(const QString& folder, qint64 leaveBytes)
{
    const QString path = folder + QStringLiteral("/filler");
    {
        // Unbuffered, so that each write meets the file system at once and a full disk shows as a
        // short or failed write, which ends the loop.
        QFile filler(path);
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    // With 65536 bytes written and 8192 to leave, the file is cut to 57344. If no more than
    // leaveBytes could be written, the answer is false.
    const qint64 full = QFileInfo(path).size();
    return full > leaveBytes && QFile::resize(path, full - leaveBytes);
}

qint64 freeBytes(const QString& folder)
{
    QStorageInfo storage(folder);
    storage.refresh();
    return storage.bytesFree();
}

} // namespace tavrin::test
