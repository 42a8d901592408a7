#include "ProcessStarter.h"

#include "ErrorState.h"
#include "PathText.h"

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
    QProcess process;
    process.setProgram(program);
    process.setArguments({});
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier(
        [windowStyle](QProcess::CreateProcessArguments* arguments) {
            arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
            arguments->startupInfo->wShowWindow = static_cast<WORD>(windowStyle);
        });
#else
    Q_UNUSED(windowStyle);
#endif
    if (!process.startDetached())
        error.set(ErrorNumber::FileNotFound, process.errorString());
}

} // namespace tavrin
