#pragma once

#include <QFile>

#include <functional>
#include <new>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tavrin::test {

#ifdef Q_OS_LINUX
// The process's data segment and private writable mappings, as the data limit counts them.
inline qint64 dataBytes()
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

// Runs the check in a child whose memory may grow by at most the given number of bytes past
// what it holds when it starts, so that a job that outgrows it fails instead of only slowing
// down; the child's exit status (2 when an allocation was refused), or -1 when it did not exit.
inline int runWithinMemory(qint64 allowedGrowth, const std::function<bool()>& check)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // The test library's crash handler would wait on a debugger for the child.
        for (const int fatal : {SIGABRT, SIGSEGV, SIGBUS})
            ::signal(fatal, SIG_DFL);
        const qint64 base = dataBytes();
        const rlimit limit{rlim_t(base + allowedGrowth), rlim_t(base + allowedGrowth)};
        if (base < 0 || ::setrlimit(RLIMIT_DATA, &limit) != 0)
            ::_exit(3);
        try {
            ::_exit(check() ? 0 : 1);
        } catch (const std::bad_alloc&) {
            ::_exit(2);
        }
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

} // namespace tavrin::test
