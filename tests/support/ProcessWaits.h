#pragma once

#include <QProcess>

namespace tavrin::test {

// How long a test waits for a process it started to answer or to end. The wait is for the
// process's own signal (its output, its exit, a file it writes) and ends as soon as that comes;
// only a hang or a fault waits this long, so it is generous: Wine starts its server on the
// first run, and a loaded machine is many times slower.
constexpr int processCeiling = 120000;

// Whether the started process has ended, waiting at most the ceiling for it. The toolkit's own
// wait answers false for a process whose end it has already seen: on Windows a wait for the
// last line of a process that ends right after writing it may see the end too.
inline bool hasEnded(QProcess& process, int ceiling = processCeiling)
{
    if (process.state() == QProcess::NotRunning)
        return process.error() != QProcess::FailedToStart;
    return process.waitForFinished(ceiling);
}

} // namespace tavrin::test
