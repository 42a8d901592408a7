/*
 * Collects the running program's own file names, comparing canonical folders so that a link to the
 * game folder still matches.
 */
#include "platform/system/ProgramFiles.h"

#include "platform/text/PathText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tavrin {

QStringList ownProgramFileNames(const QString& gameFolderText)
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    QStringList names{program.fileName()};
    const QString gameFolder = QFileInfo(toFileSystemPath(gameFolderText)).canonicalFilePath();
    // A game folder that does not exist has an empty canonical path, and leaves just the
    // executable's name.
    if (gameFolder.isEmpty() || program.canonicalPath() != gameFolder)
        return names;
    const QStringList libraries{QStringLiteral("*.dll"), QStringLiteral("*.so"),
                                QStringLiteral("*.so.*"), QStringLiteral("*.dylib")};
    names += QDir(gameFolder).entryList(libraries, QDir::Files | QDir::Hidden | QDir::System);
    return names;
}

} // namespace tavrin
