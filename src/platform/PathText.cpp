#include "PathText.h"

#include <QDir>
#include <QFileInfo>

namespace tavrin {

QString toFileSystemPath(const QString& pathText)
{
#ifdef Q_OS_WIN
    return pathText;
#else
    QString path = pathText;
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
