#include "MemoryLimit.h"

#include <QFile>

#ifdef Q_OS_LINUX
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
        const qint64 base = dataBytes();
        const rlimit limit{rlim_t(base + allowedGrowth), rlim_t(base + allowedGrowth)};
        if (base < 0 || ::setrlimit(RLIMIT_DATA, &limit) != 0)
            ::_exit(3);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#else
int runWithinMemory(qint64, const std::function<bool()>&)
{
    return -1;
}
#endif

} // namespace tavrin::test
