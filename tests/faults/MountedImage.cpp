/*
 * Makes a file system inside an image file in a temporary folder, mounts it, and later unmounts
 * and checks it, with the system's own tools as child processes. Failures travel as text: an empty
 * string lets the next step run, and the first other one ends up in m_unavailable. A FUSE mount
 * also keeps a server process and a watch thread that kills it at a deadline, so calls into a
 * stuck file system return. Unmounting relies on m_mounted and on that server to know what is left
 * to undo. A separate probe tests whether a folder's file system can exchange two names.
 */
#include "MountedImage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#endif

namespace tavrin::test {

// Kills a server process that is still running when the time is up.
class ServerWatch
{
public:
    ServerWatch(qint64 pid, int milliseconds)
        : m_thread([this, pid, milliseconds] {
              std::unique_lock lock(m_mutex);
              // The wait gives false only when the time is up with m_done still unset. The
              // predicate also covers a wake-up without cause and a stop that came before the wait
              // began.
              if (!m_stopped.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                      [this] { return m_done; })) {
#ifdef Q_OS_LINUX
                  qWarning("the file system's server stopped answering and was killed");
                  ::kill(static_cast<pid_t>(pid), SIGKILL);
#else
                  Q_UNUSED(pid);
#endif
              }
          })
    {}

    // Ends the wait early, so that the join takes a moment and not the rest of the deadline. The
    // flag is set under the mutex, as otherwise the thread could test it, miss the notification
    // and sleep on.
    ~ServerWatch()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_stopped.notify_one();
        m_thread.join();
    }

    ServerWatch(const ServerWatch&) = delete;
    ServerWatch& operator=(const ServerWatch&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_done = false;
    std::thread m_thread; // last, so that it starts once the rest is made
};

namespace {

// 64 MiB, that is 67108864 bytes.
constexpr qint64 imageBytes = 64 << 20;
constexpr int toolCeiling = 30000; // ms

// What a program's output file holds, shortened, after ": ".
QString saidIn(const QString& outputFile)
{
    QFile output(outputFile);
    // At most 600 bytes are read. A file that cannot be opened and one without output both give an
    // empty text, so the caller's message then ends without a colon.
    const QByteArray said = output.open(QIODevice::ReadOnly) ? output.read(600).trimmed() : "";
    return said.isEmpty() ? QString() : QStringLiteral(": ") + QString::fromLocal8Bit(said);
}

// Runs a program to its end; an empty text when it ran and succeeded, otherwise what went wrong.
// Its output goes to a file.
QString run(const QString& program, const QStringList& arguments, const QString& outputFile)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return program + QStringLiteral(" is missing");
    QProcess process;
    process.setStandardOutputFile(outputFile);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(toolCeiling)) {
        process.kill();
        process.waitForFinished();
        return program + QStringLiteral(" did not finish");
    }
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {};
    return program + QStringLiteral(" failed") + saidIn(outputFile);
}

#ifdef Q_OS_LINUX
// The number of the device that holds the path, or 0 when it cannot be examined. A mount point
// takes on another number once something is mounted there.
dev_t deviceOf(const QString& path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_dev : 0;
}
#endif

} // namespace

// Does not throw for a failed step: the object is made all the same, and unavailable() must be
// empty before path() is used as the mounted file system. The image gets its full size before
// mkfs, which fits the file system to it.
MountedImage::MountedImage(const QString& kind, Mounter mounter) : m_kind(kind), m_mounter(mounter)
{
#ifdef Q_OS_LINUX
    m_mountPoint = m_dir.filePath(QStringLiteral("mounted"));
    m_image = m_dir.filePath(QStringLiteral("disk.img"));
    QFile file(m_image);
    if (!m_dir.isValid() || !QDir().mkpath(m_mountPoint) || !file.open(QIODevice::WriteOnly) ||
        !file.resize(imageBytes)) {
        m_unavailable = QStringLiteral("no room for a disk image");
        return;
    }
    file.close();
    m_unavailable =
        run(QStringLiteral("mkfs.") + kind, {m_image}, m_dir.filePath(QStringLiteral("mkfs.log")));
    if (m_unavailable.isEmpty())
        m_unavailable = mounter == Mounter::Loop ? mountByLoop() : mountByFuse();
#else
    m_unavailable = QStringLiteral("disk images are mounted only on Linux");
#endif
}

// Runs before the members are destroyed, so the mount is gone when m_dir deletes its folder.
MountedImage::~MountedImage()
{
    unmount();
}

QString MountedImage::mountByLoop()
{
#ifdef Q_OS_LINUX
    if (::geteuid() != 0)
        return QStringLiteral("a loop mount needs root");
    const QString failure =
        run(QStringLiteral("mount"),
            {QStringLiteral("-o"), QStringLiteral("loop"), m_image, m_mountPoint},
            m_dir.filePath(QStringLiteral("mount.log")));
    if (!failure.isEmpty())
        return failure + QStringLiteral(" (a loop mount needs loop devices and a kernel with that "
                                        "file system)");
    // Set only after success, so that unmount() does not call umount for a mount that never came
    // about.
    m_mounted = true;
#endif
    return {};
}

// An early return may leave the server and its watch behind. Both stay in their members, and
// unmount() ends them although m_mounted is false.
QString MountedImage::mountByFuse()
{
#ifdef Q_OS_LINUX
    const QString program = QStringLiteral("fusefat");
    if (QStandardPaths::findExecutable(program).isEmpty())
        return program + QStringLiteral(" is missing");
    if (::access("/dev/fuse", R_OK | W_OK) != 0)
        return QStringLiteral("no /dev/fuse to open here");
    const QString log = m_dir.filePath(QStringLiteral("fusefat.log"));
    // In the foreground, so that the server stays this test's child; one thread, as the
    // server's FAT code is not written for several at once.
    m_server = std::make_unique<QProcess>();
    m_server->setStandardOutputFile(log);
    m_server->setProcessChannelMode(QProcess::MergedChannels);
    m_server->start(program, {QStringLiteral("-f"), QStringLiteral("-s"), QStringLiteral("-o"),
                              QStringLiteral("rw+"), m_image, m_mountPoint});
    if (!m_server->waitForStarted(toolCeiling))
        return program + QStringLiteral(" did not start");
    // The time runs from here and is not renewed by use: a mount still in use after 120 seconds
    // loses its server.
    m_watch = std::make_unique<ServerWatch>(m_server->processId(), serverCeiling);
    // Before the mount, the folder and the mount point within it share one device. The loop below
    // ends when they differ.
    const dev_t beneath = deviceOf(m_dir.path());
    QElapsedTimer waited;
    waited.start();
    while (deviceOf(m_mountPoint) == beneath) {
        // Serves as the pause between two looks as well. A server in the foreground that ends here
        // has given up, and its log says why.
        if (m_server->waitForFinished(50))
            return program + QStringLiteral(" did not mount the image") + saidIn(log);
        if (waited.hasExpired(toolCeiling))
            return program + QStringLiteral(" did not mount the image in time");
    }
    m_mounted = true;
#endif
    return {};
}

// May be called twice, as by unmountAndCheck() and then the destructor: the second call finds
// m_mounted false and no server, and does nothing.
void MountedImage::unmount()
{
#ifdef Q_OS_LINUX
    const QString log = m_dir.filePath(QStringLiteral("unmount.log"));
    if (m_mounted && m_mounter == Mounter::Loop)
        run(QStringLiteral("umount"), {m_mountPoint}, log);
    // Detached lazily where a file is still open or the server is gone, so that the folder can go.
    if (m_mounted && m_mounter == Mounter::FuseFat &&
        !run(QStringLiteral("fusermount"), {QStringLiteral("-u"), m_mountPoint}, log).isEmpty())
        run(QStringLiteral("fusermount"),
            {QStringLiteral("-u"), QStringLiteral("-z"), m_mountPoint}, log);
    // A server that never mounted the image is not waited for.
    const bool wasMounted = std::exchange(m_mounted, false);
    // A server that was mounted gets 30 seconds to write out and end by itself, and is killed if
    // it does not. For one never mounted, the && skips the wait and it is killed at once.
    if (m_server && !(wasMounted && m_server->waitForFinished(toolCeiling))) {
        m_server->kill();
        m_server->waitForFinished();
    }
    // The watch stays armed through the unmount and the wait above, where a stuck server could
    // still block.
    m_watch.reset();
    m_server.reset();
#endif
}

QString MountedImage::unmountAndCheck()
{
    // The image must be detached first, since changes may not have reached it while mounted. With
    // -n the check only reads, so damage is reported and not repaired.
    unmount();
    return run(QStringLiteral("fsck.") + m_kind, {QStringLiteral("-n"), m_image},
               m_dir.filePath(QStringLiteral("fsck.log")));
}

bool swapsInOneStep(const QString& folder)
{
#if defined(Q_OS_LINUX) && defined(RENAME_EXCHANGE)
    const QString first = folder + QStringLiteral("/swap-probe-1");
    const QString second = folder + QStringLiteral("/swap-probe-2");
    // An exchange needs both names to exist, unlike a plain rename.
    for (const QString& path : {first, second}) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    const bool swapped = ::renameat2(AT_FDCWD, QFile::encodeName(first).constData(), AT_FDCWD,
                                     QFile::encodeName(second).constData(), RENAME_EXCHANGE) == 0;
    // Both names still exist whether or not the swap worked, so both are removed.
    QFile::remove(first);
    QFile::remove(second);
    return swapped;
#else
    Q_UNUSED(folder);
    return false;
#endif
}

} // namespace tavrin::test
