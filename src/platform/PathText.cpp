#include "PathText.h"

#include <QDir>
#include <QFileInfo>

namespace tavrin {

#ifndef Q_OS_WIN
namespace {

// The folder of Wine's drive links ("c:", "z:") that drive letters are read through; empty when
// the game folder lies in no Wine prefix.
QString& driveLinksFolder()
{
    static QString folder;
    return folder;
}

bool startsWithDriveLetter(const QString& pathText)
{
    return pathText.size() >= 2 && pathText.at(0).isLetter() && pathText.at(0).unicode() < 128 &&
           pathText.at(1) == QLatin1Char(':') &&
           (pathText.size() == 2 || pathText.at(2) == QLatin1Char('\\'));
}

} // namespace
#endif

void mapDriveLetters(const QString& driveLinks)
{
#ifdef Q_OS_WIN
    Q_UNUSED(driveLinks);
#else
    driveLinksFolder() = driveLinks;
#endif
}

QString toFileSystemPath(const QString& pathText)
{
#ifdef Q_OS_WIN
    return pathText;
#else
    QString path = pathText;
    if (!driveLinksFolder().isEmpty() && startsWithDriveLetter(path))
        path = driveLinksFolder() + QLatin1Char('/') + path.left(2).toLower() + path.mid(2);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
#endif
}

QString toPathText(const QString& fileSystemPath)
{
    return QDir::toNativeSeparators(fileSystemPath);
}

QString joinPath(const QString& folderText, const QString& name)
{
    return folderText + QLatin1Char('\\') + name;
}

bool pathExists(const QString& pathText)
{
    const QFileInfo info(toFileSystemPath(pathText));
    return info.exists() || info.isSymbolicLink();
}

bool isRegularFile(const QString& pathText)
{
    // QFileInfo::isFile() is false for folders, devices, pipes and sockets.
    return QFileInfo(toFileSystemPath(pathText)).isFile();
}

bool isFolder(const QString& pathText)
{
    return QFileInfo(toFileSystemPath(pathText)).isDir();
}

bool isLink(const QString& pathText)
{
    const QFileInfo info(toFileSystemPath(pathText));
#ifdef Q_OS_WIN
    return info.isSymbolicLink() || info.isJunction();
#else
    return info.isSymbolicLink();
#endif
}

bool liesDirectlyIn(const QString& pathText, const QString& folderText)
{
    const QFileInfo info(toFileSystemPath(pathText));
    const QString folder = QFileInfo(toFileSystemPath(folderText)).canonicalFilePath();
    const QString resolved = info.canonicalFilePath();
    const QString parent = resolved.isEmpty() ? QFileInfo(info.absolutePath()).canonicalFilePath()
                                              : QFileInfo(resolved).absolutePath();
    return !folder.isEmpty() && parent == folder;
}

bool canBeStored(const QString& fileSystemPath)
{
#ifdef Q_OS_WIN
    Q_UNUSED(fileSystemPath);
    return true;
#else
    return !fileSystemPath.contains(QLatin1Char('\\'));
#endif
}

} // namespace tavrin
