/*
 * Finds the Wine prefix a path lies in and works out how to start a program. On Windows a program
 * is launched as given. Elsewhere its first bytes decide: a Windows program is handed to wine,
 * with settings drawn from the environment and from the program's own folder, and any other starts
 * directly. The search for the prefix serves both the launch and the lookup of drive links.
 */
#include "WinePrefix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace tavrin {

namespace {

constexpr char driveLinksName[] = "dosdevices";

#ifndef Q_OS_WIN
// A Windows program starts with the letters of the DOS program it keeps for DOS.
bool isWindowsProgram(const QString& program)
{
    QFile file(program);
    // A file that cannot be opened, or is shorter than two bytes, counts as no Windows program and
    // is started as it is.
    return file.open(QIODevice::ReadOnly) && file.read(2) == "MZ";
}

bool holdsDirectDrawWrapper(const QString& folder)
{
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& file : files) {
        // The folder is listed, not asked for one spelling, since "DDRAW.DLL" is another name on a
        // case-sensitive file system.
        if (file.compare(QLatin1String("ddraw.dll"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The overrides to start with: the wrapper's first, then whatever the environment already
// asks for; the environment's own word on ddraw wins.
QString dllOverridesWithWrapper()
{
    const QString given = qEnvironmentVariable("WINEDLLOVERRIDES");
    // The name must begin an item of the list: "d3d9,ddraw=b" names it, "myddraw=n" does not.
    static const QRegularExpression namesDirectDraw(
        QStringLiteral("(^|[;,])\\s*ddraw(\\.dll)?\\s*[=,;]|(^|[;,])\\s*ddraw(\\.dll)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    if (namesDirectDraw.match(given).hasMatch())
        return given;
    // "n,b" has Wine try the native library before its builtin one. With "winmm=b" given, the
    // result is "ddraw=n,b;winmm=b".
    const QString wrapper = QStringLiteral("ddraw=n,b");
    return given.isEmpty() ? wrapper : wrapper + QLatin1Char(';') + given;
}

// The virtual desktop's size that the variable asks for, "640x480" for any text that is none.
QString wineDesktopSize(const QString& asked)
{
    // Each side has three to five digits and no leading zero, so "800x600" is kept and "99x480"
    // becomes "640x480".
    static const QRegularExpression size(QStringLiteral("^[1-9][0-9]{2,4}x[1-9][0-9]{2,4}$"));
    return size.match(asked.trimmed()).hasMatch() ? asked.trimmed() : QStringLiteral("640x480");
}
#endif

} // namespace

QString winePrefixOf(const QString& fileSystemPath)
{
    // Links are resolved first, so the climb goes through the real parent folders. A path that
    // does not exist has no canonical form and so no prefix.
    const QString canonical = QFileInfo(fileSystemPath).canonicalFilePath();
    if (canonical.isEmpty())
        return {};
    for (QDir folder(canonical);;) {
        if (QFileInfo(folder.filePath(QLatin1String(driveLinksName))).isDir())
            return folder.absolutePath();
        if (!folder.cdUp())
            return {};
    }
}

QString driveLinksFor(const QString& gameFolder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(gameFolder);
    return {};
#else
    const QString prefix = winePrefixOf(gameFolder);
    return prefix.isEmpty() ? QString() : QDir(prefix).filePath(QLatin1String(driveLinksName));
#endif
}

ProgramLaunch programLaunch(const QString& program, const QStringList& arguments)
{
    ProgramLaunch launch{program, arguments, {}, {}};
#ifndef Q_OS_WIN
    if (!isWindowsProgram(program))
        return launch;
    const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
    if (wine.isEmpty()) {
        // Program and arguments stay as they were passed in, so only the refusal tells this launch
        // from a direct one.
        launch.refusal = QStringLiteral("it is a Windows program, and wine, which runs Windows "
                                        "programs, was not found on the path.");
        return launch;
    }
    const QFileInfo programFile(program);
    launch.program = wine;
    launch.arguments = QStringList{programFile.absoluteFilePath()} + arguments;
    const QString desktop = qEnvironmentVariable(wineDesktopVariable);
    // Put in front of the program's path, which explorer then starts: wine explorer
    // /desktop=Tavrin,800x600 /games/a.exe. An unset or empty variable means no virtual desktop.
    if (!desktop.isEmpty())
        launch.arguments =
            QStringList{QStringLiteral("explorer"),
                        QStringLiteral("/desktop=Tavrin,") + wineDesktopSize(desktop)} +
            launch.arguments;
    const QString prefix = winePrefixOf(programFile.absolutePath());
    if (!prefix.isEmpty())
        launch.environment.append({QStringLiteral("WINEPREFIX"), prefix});
    if (holdsDirectDrawWrapper(programFile.absolutePath()))
        launch.environment.append({QStringLiteral("WINEDLLOVERRIDES"), dllOverridesWithWrapper()});
#endif
    return launch;
}

} // namespace tavrin
