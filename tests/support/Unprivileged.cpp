/*
 * Runs checks and programs without root's rights while the test process itself keeps them. A check
 * runs in a forked child and answers through its exit status; a program is copied to an open
 * folder, probed by such a check, and drops its rights as it starts. Without root, or on other
 * systems than Unix, both run directly. A caller looks at unavailable() before it calls start.
 */
#include "Unprivileged.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tavrin::test {

namespace {

#ifdef Q_OS_UNIX
constexpr uid_t nobody = 65534;

bool dropToNobody()
{
    // The order matters: after setuid the process is no longer root and could not change its
    // groups any more.
    return setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0;
}
#endif

} // namespace

void openToEveryone(const QString& path)
{
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
}

bool runsAsRoot()
{
#ifdef Q_OS_UNIX
    return geteuid() == 0;
#else
    return false;
#endif
}

bool runUnprivileged(const std::function<bool()>& check)
{
#ifdef Q_OS_UNIX
    if (!runsAsRoot())
        return check();
    // The child works on a copy of the memory, so values that the check stores in captured
    // variables do not reach the caller; only the result does.
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // _exit skips the exit handlers and buffered output inherited from the parent, which would
        // otherwise run or appear twice. The child reports 0 for true, 1 for false and 2 when it
        // could not drop its rights.
        if (!dropToNobody())
            _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return false;
    // A child ended by a signal has no exit code, so it counts as a failed check.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
#else
    return check();
#endif
}

UnprivilegedProgram::UnprivilegedProgram(const QString& program) : m_program(program)
{
#ifdef Q_OS_UNIX
    if (!runsAsRoot())
        return;
    const QString copy = m_copyFolder.filePath(QFileInfo(program).fileName());
    if (!m_copyFolder.isValid() || !QFile::copy(program, copy)) {
        m_unavailable =
            QStringLiteral("no copy of %1 could be made in the temporary folder").arg(program);
        return;
    }
    // QTemporaryDir makes its folder for the owner alone, so it must be opened before the probe
    // below.
    openToEveryone(m_copyFolder.path());
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::ExeOther);
    m_program = copy;
    const QByteArray path = QFile::encodeName(copy);
    // Asked as nobody, because the folders above the copy may also bar the way. access judges by
    // the real user, which setuid has changed too.
    const bool reachable = runUnprivileged([&] { return access(path.constData(), X_OK) == 0; });
    if (!reachable)
        m_unavailable = QStringLiteral("the user nobody cannot run a program from the temporary "
                                       "folder %1")
                            .arg(m_copyFolder.path());
#endif
}

void UnprivilegedProgram::start(QProcess& process, const QStringList& arguments) const
{
#ifdef Q_OS_UNIX
    if (runsAsRoot()) {
        // The modifier runs in the child between fork and exec, so only the program loses its
        // rights. If dropping them fails, the child ends before the program could run as root.
        process.setChildProcessModifier([] {
            if (!dropToNobody())
                _exit(2);
        });
    }
#endif
    process.start(m_program, arguments);
}

} // namespace tavrin::test
