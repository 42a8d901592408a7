/*
 * Finds the Wine prefix a path lies in by climbing its folders, and works out how to start a
 * program: directly, or as an argument to wine. On Windows every program starts directly and no
 * drive links are given.
 */
#include "WinePrefix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavrin {

namespace {

constexpr char driveLinksName[] = "dosdevices";

#ifndef Q_OS_WIN
// A Windows program starts with the letters of the DOS program it keeps for DOS.
bool isWindowsProgram(const QString& program)
{
    QFile file(program);
    return file.open(QIODevice::ReadOnly) && file.read(2) == "MZ";
}
#endif

} // namespace

QString winePrefixOf(const QString& fileSystemPath)
{
    // Links are resolved first, so the climb follows the real folders; a path that does not exist
    // gives an empty result.
    const QString canonical = QFileInfo(fileSystemPath).canonicalFilePath();
    if (canonical.isEmpty())
        return {};
    // For /a/b/c where /a/dosdevices is a folder, the third check returns /a.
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

ProgramLaunch programLaunch(const QString& program)
{
    ProgramLaunch launch{program, {}, {}, {}};
#ifndef Q_OS_WIN
    // A file that cannot be opened also counts as no Windows program and is launched directly.
    if (!isWindowsProgram(program))
        return launch;
    const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
    if (wine.isEmpty()) {
        launch.refusal = QStringLiteral("it is a Windows program, and wine, which runs Windows "
                                        "programs, was not found on the path.");
        return launch;
    }
    launch.program = wine;
    launch.arguments = {QFileInfo(program).absoluteFilePath()};
    launch.winePrefix = winePrefixOf(QFileInfo(program).absolutePath());
#endif
    return launch;
}

} // namespace tavrin
