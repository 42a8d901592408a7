#include "platform/system/ProcessStarter.h"

#include "platform/files/ErrorState.h"
#include "platform/system/WinePrefix.h"
#include "platform/text/PathText.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <string>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace tavrin {

#ifdef Q_OS_WIN
namespace {
// A program starts from a path, and in a folder, of fewer than MAX_PATH characters. A longer
// one goes by its short form, which the file system keeps for every long name; the long-path
// prefix lets it be asked for one longer than MAX_PATH. Empty for a path short enough as it is.
std::wstring shortFormWhereTooLong(const QString& path)
{
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (native.size() < MAX_PATH)
        return {};
    const std::wstring longForm = (QStringLiteral("\\\\?\\") + native).toStdWString();
    const DWORD size = GetShortPathNameW(longForm.c_str(), nullptr, 0);
    std::wstring shortForm(size, L'\0');
    if (size == 0 || GetShortPathNameW(longForm.c_str(), shortForm.data(), size) >= size)
        return longForm;
    shortForm.resize(wcslen(shortForm.c_str()));
    return shortForm;
}
} // namespace
#endif

void QtProcessStarter::start(ErrorState& error, const ProgramStart& start)
{
    const QString program = toFileSystemPath(start.programText);
    const QString workingFolder = start.workingFolderText.isEmpty()
                                      ? QDir::currentPath()
                                      : toFileSystemPath(start.workingFolderText);
    if (!QFileInfo(workingFolder).isDir()) {
        error.set(ErrorNumber::PathNotFound);
        return;
    }
    if (!QFileInfo(program).isFile()) {
        error.set(ErrorNumber::FileNotFound);
        return;
    }
    const ProgramLaunch launch = programLaunch(program, start.arguments, start.wine);
    if (!launch.refusal.isEmpty()) {
        error.set(ErrorNumber::PathFileAccessError, launch.refusal);
        return;
    }
    QProcess process;
    process.setProgram(launch.program);
    process.setArguments(launch.arguments);
    process.setWorkingDirectory(workingFolder);
    if (!launch.environment.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : launch.environment)
            environment.insert(name, value);
        process.setProcessEnvironment(environment);
    }
#ifdef Q_OS_WIN
    // The game inherits the current directory; a long one is handed on in its short form too.
    const std::wstring applicationName = shortFormWhereTooLong(program);
    const std::wstring currentDirectory = shortFormWhereTooLong(workingFolder);
    const int windowStyle = start.windowStyle;
    process.setCreateProcessArgumentsModifier([windowStyle, &applicationName, &currentDirectory](
                                                  QProcess::CreateProcessArguments* arguments) {
        if (!applicationName.empty())
            arguments->applicationName = applicationName.c_str();
        if (!currentDirectory.empty())
            arguments->currentDirectory = currentDirectory.c_str();
        arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        arguments->startupInfo->wShowWindow = static_cast<WORD>(windowStyle);
    });
#endif
    if (!process.startDetached())
        error.set(ErrorNumber::PathFileAccessError, process.errorString());
}

} // namespace tavrin
