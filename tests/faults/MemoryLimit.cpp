#include "MemoryLimit.h"

#include <QFile>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tavrin::test {

#ifdef Q_OS_LINUX
namespace {

qint64 dataBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmData:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

} // namespace

int runWithinMemory(qint64 allowedGrowth, const std::function<bool()>& check)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // The test library's crash handler would wait on a debugger: a check that runs out of
        // memory ends the child at once.
        for (const int fatal : {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE})
            std::signal(fatal, SIG_DFL);
        const qint64 base = dataBytes();
        const rlimit limit{rlim_t(base + allowedGrowth), rlim_t(base + allowedGrowth)};
        if (base < 0 || ::setrlimit(RLIMIT_DATA, &limit) != 0)
            ::_exit(3);
        ::_exit(check() ? 0 : 1);
    }
    if (child < 0)
        return -1;
    // A child of a process with threads may hang on a lock another thread held at the fork,
    // when it fails: it is ended after a while, so that the test fails rather than hangs.
    int status = 0;
    for (int waited = 0; waited < 60000; waited += 10) {
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (ended < 0)
            return -1;
        ::usleep(10000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return -1;
}
#else
int runWithinMemory(qint64, const std::function<bool()>&)
{
    return -1;
}
#endif

} // namespace tavrin::test
