/*
 * Turns a stored path text into a file system path, checks that it names a file, takes from
 * programLaunch() what is really to be run, and starts that detached. Each failure goes into the
 * error state and ends the start there.
 */
#include "ProcessStarter.h"

#include "ErrorState.h"
#include "PathText.h"
#include "WinePrefix.h"

#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace tavrin {

void QtProcessStarter::start(ErrorState& error, const QString& programText, int windowStyle)
{
    const QString program = toFileSystemPath(programText);
    if (!QFileInfo(program).isFile()) {
        error.set(ErrorNumber::FileNotFound);
        return;
    }
    const ProgramLaunch launch = programLaunch(program);
    if (!launch.refusal.isEmpty()) {
        error.set(ErrorNumber::PathFileAccessError, launch.refusal);
        return;
    }
    QProcess process;
    process.setProgram(launch.program);
    process.setArguments(launch.arguments);
    // An environment set here replaces the inherited one, so the variable is added to a copy of
    // the whole system environment.
    if (!launch.winePrefix.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WINEPREFIX"), launch.winePrefix);
        process.setProcessEnvironment(environment);
    }
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier(
        [windowStyle](QProcess::CreateProcessArguments* arguments) {
            // Windows ignores wShowWindow unless this flag is set.
            arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
            arguments->startupInfo->wShowWindow = static_cast<WORD>(windowStyle);
        });
#else
    Q_UNUSED(windowStyle);
#endif
    if (!process.startDetached())
        error.set(ErrorNumber::PathFileAccessError, process.errorString());
}

} // namespace tavrin
