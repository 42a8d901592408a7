// Shortcuts on systems other than Windows: a desktop entry in the user's applications folder.
#include "platform/system/ShortcutFile.h"

#ifndef Q_OS_WIN

#include "platform/files/ErrorState.h"
#include "platform/files/WholeFileWriter.h"
#include "platform/text/CommandLineQuoting.h"

#include <QDir>
#include <QFileInfo>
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
    // The version of the format is left out: validators of one release reject the versions of
    // a later one, and the keys written here are in every version.
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n");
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

// A name in the folder that nothing holds yet, not even a link that leads nowhere: an entry of
// that name may be another program's, or one the user made, and is kept.
QString freeFileName(const QDir& folder, const QString& name)
{
    const auto taken = [](const QString& file) {
        const QFileInfo info(file);
        return info.exists() || info.isSymbolicLink();
    };
    QString file = folder.filePath(name + QStringLiteral(".desktop"));
    for (int number = 2; taken(file); ++number)
        file = folder.filePath(QStringLiteral("%1 (%2).desktop").arg(name).arg(number));
    return file;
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
    // The prefix keeps an entry of this program apart from other programs' entries.
    QDir().mkpath(folder);
    outcome.file =
        freeFileName(QDir(folder), QStringLiteral("tavrin-") + shortcutFileName(request.title));
    // Made as a new file only, so that a link put there meanwhile is never written through.
    ErrorState error;
    WholeFileWriter file(error);
    WholeFileOptions options = WholeFileOptions::refusingLinks();
    options.newFileOnly = true;
    if (!file.open(outcome.file, options) || !file.write(desktopEntryText(request).toUtf8()) ||
        !file.commit()) {
        outcome.failure = error.description();
        return outcome;
    }
    // Some desktops only start an entry that is marked as a program.
    QFile::setPermissions(outcome.file, QFile::permissions(outcome.file) | QFile::ExeOwner);
    outcome.made = true;
    return outcome;
}

} // namespace tavrin

#endif
