/*
 * Works out the command, arguments and environment that start a program, without starting it. On
 * Windows the program is passed through as it is; elsewhere a Windows program is handed to the
 * runner's own binary or, failing that, to the system's wine. The prefix is sought by climbing
 * from a folder to one that holds the drive links, a search that programLaunch and driveLinksFor
 * share. A launch that cannot be made comes back with its refusal filled in.
 */
#include "platform/system/WinePrefix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace tavrin {

namespace {

// A folder of this name marks its parent as a wine prefix.
constexpr char driveLinksName[] = "dosdevices";

#ifndef Q_OS_WIN
// A Windows program starts with the letters of the DOS program it keeps for DOS.
bool isWindowsProgram(const QString& program)
{
    // A file that cannot be read counts as no Windows program, and so is launched directly.
    QFile file(program);
    return file.open(QIODevice::ReadOnly) && file.read(2) == "MZ";
}

bool holdsDirectDrawWrapper(const QString& folder)
{
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& file : files) {
        // Compared without regard to case, as the file system may tell "DDraw.dll" from
        // "ddraw.dll" while Windows programs do not.
        if (file.compare(QLatin1String("ddraw.dll"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The overrides to start with, then whatever the environment already asks for; the
// environment's own word on a library wins.
QString withPlayersOverrides(const QString& overrides)
{
    const QString given = qEnvironmentVariable("WINEDLLOVERRIDES");
    QStringList kept;
    for (const QString& entry : overrides.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString library = entry.section(QLatin1Char('='), 0, 0).trimmed();
        // The name must start an entry or follow a comma, so "draw" is not found inside "ddraw".
        // With overrides "ddraw=n,b;dinput8=n" and "ddraw=b" in the environment, the first entry
        // is dropped and the result is "dinput8=n;ddraw=b".
        const QRegularExpression named(QStringLiteral("(^|[;,])\\s*%1(\\.dll)?\\s*([=,;]|$)")
                                           .arg(QRegularExpression::escape(library)),
                                       QRegularExpression::CaseInsensitiveOption);
        if (!named.match(given).hasMatch())
            kept.append(entry);
    }
    if (!given.isEmpty())
        kept.append(given);
    return kept.join(QLatin1Char(';'));
}

// The virtual desktop's size that the variable asks for, "640x480" for any text that is none.
QString wineDesktopSize(const QString& asked)
{
    // Each side needs three to five digits without a leading zero: "800x600" is kept, "80x60" is
    // not.
    static const QRegularExpression size(QStringLiteral("^[1-9][0-9]{2,4}x[1-9][0-9]{2,4}$"));
    return size.match(asked.trimmed()).hasMatch() ? asked.trimmed() : QStringLiteral("640x480");
}
#endif

} // namespace

QString winePrefixOf(const QString& fileSystemPath)
{
    // Links are resolved first, so the climb goes through the real parent folders; a path that
    // does not exist has no prefix.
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
    // An empty prefix must not reach QDir, which would take it for the current directory.
    return prefix.isEmpty() ? QString() : QDir(prefix).filePath(QLatin1String(driveLinksName));
#endif
}

ProgramLaunch programLaunch(const QString& program, const QStringList& arguments,
                            const WineRunner& runner)
{
    ProgramLaunch launch{program, arguments, {}, {}};
#ifndef Q_OS_WIN
    if (!isWindowsProgram(program))
        return launch;
    const QFileInfo programFile(program);
    QStringList before;
    // A runner whose binary is gone or not executable falls back to the system's wine below.
    const bool ownBinary =
        runner.kind != WineRunner::Kind::System && QFileInfo(runner.binary).isExecutable();
    if (ownBinary) {
        launch.program = runner.binary;
        if (runner.kind == WineRunner::Kind::Proton) {
            before.append(QStringLiteral("run"));
            launch.environment.append({QStringLiteral("STEAM_COMPAT_DATA_PATH"), runner.prefix});
            launch.environment.append(
                {QStringLiteral("STEAM_COMPAT_CLIENT_INSTALL_PATH"), runner.steamFolder});
        } else if (!runner.prefix.isEmpty()) {
            launch.environment.append({QStringLiteral("WINEPREFIX"), runner.prefix});
        }
    } else {
        launch.program = QStandardPaths::findExecutable(QStringLiteral("wine"));
        if (launch.program.isEmpty()) {
            launch.refusal = QStringLiteral("it is a Windows program, and wine, which runs "
                                            "Windows programs, was not found on the path.");
            return launch;
        }
        // The launcher's prefix, where its own wine is gone; Proton keeps its in "pfx".
        QString prefix = runner.prefix;
        // A Proton data folder "/data/42" thus gives the prefix "/data/42/pfx".
        if (runner.kind == WineRunner::Kind::Proton && !prefix.isEmpty())
            prefix += QStringLiteral("/pfx");
        // With no prefix from the launcher, the one around the game is used; if there is none, the
        // variable is left unset and wine decides.
        if (prefix.isEmpty())
            prefix = winePrefixOf(programFile.absolutePath());
        if (!prefix.isEmpty())
            launch.environment.append({QStringLiteral("WINEPREFIX"), prefix});
    }
    const QString desktop = qEnvironmentVariable(wineDesktopVariable);
    // Wine's explorer opens a desktop window of this size and runs the program that follows inside
    // it.
    if (!desktop.isEmpty())
        before += {QStringLiteral("explorer"),
                   QStringLiteral("/desktop=Tavrin,") + wineDesktopSize(desktop)};
    // The order matters: Proton's "run", then explorer with its option, then the program and its
    // own arguments. The path is absolute because wine may be started in another folder.
    launch.arguments = before + QStringList{programFile.absoluteFilePath()} + arguments;
    // The launcher's overrides go only with its own binary, not with the system's wine.
    QString overrides = ownBinary ? runner.dllOverrides : QString();
    // "n,b" asks wine for the native library beside the game first, then its built-in one. The
    // environment's own entry for ddraw still replaces this.
    if (holdsDirectDrawWrapper(programFile.absolutePath()))
        overrides = overrides.isEmpty() ? QStringLiteral("ddraw=n,b")
                                        : QStringLiteral("ddraw=n,b;") + overrides;
    if (!overrides.isEmpty())
        launch.environment.append(
            {QStringLiteral("WINEDLLOVERRIDES"), withPlayersOverrides(overrides)});
#else
    Q_UNUSED(runner);
#endif
    return launch;
}

} // namespace tavrin
