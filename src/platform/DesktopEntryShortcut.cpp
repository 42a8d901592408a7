// Shortcuts on systems other than Windows: a desktop entry in the user's applications folder.
#include "ShortcutFile.h"

#ifndef Q_OS_WIN

#include "CommandLineQuoting.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace tavrin {

namespace {

// A picture beside the game with the game's name, which menus can show.
QString iconFileFor(const QString& gameProgram)
{
    const QFileInfo game(gameProgram);
    for (const char* suffix : {".png", ".svg", ".xpm"}) {
        const QString candidate =
            game.dir().filePath(game.completeBaseName() + QLatin1String(suffix));
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

QString desktopEntryText(const ShortcutRequest& request)
{
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Version=1.5\n");
    text += QStringLiteral("Name=") + desktopStringValue(request.title) + QLatin1Char('\n');
    text += QStringLiteral("Comment=Starts Panzer General II with this campaign\n");
    text += QStringLiteral("Exec=") +
            desktopExecValue(QStringList{request.program} + request.arguments) + QLatin1Char('\n');
    text += QStringLiteral("Path=") + desktopStringValue(request.workingFolder) + QLatin1Char('\n');
    const QString icon = iconFileFor(request.gameProgram);
    if (!icon.isEmpty())
        text += QStringLiteral("Icon=") + desktopStringValue(icon) + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n"
                           "Categories=Game;\n");
    return text;
}

} // namespace

ShortcutOutcome writeShortcut(const ShortcutRequest& request)
{
    ShortcutOutcome outcome;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    if (folder.isEmpty()) {
        outcome.failure = QStringLiteral("There is no applications folder.");
        return outcome;
    }
    // The prefix keeps an entry of this program from hiding another program's entry of that name.
    outcome.file = QDir(folder).filePath(
        QStringLiteral("tavrin-") + shortcutFileName(request.title) + QStringLiteral(".desktop"));
    QDir().mkpath(folder);
    QSaveFile file(outcome.file);
    const QByteArray bytes = desktopEntryText(request).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        outcome.failure = file.errorString();
        return outcome;
    }
    // Some desktops only start an entry that is marked as a program.
    QFile::setPermissions(outcome.file, QFile::permissions(outcome.file) | QFile::ExeOwner);
    outcome.made = true;
    return outcome;
}

} // namespace tavrin

#endif
