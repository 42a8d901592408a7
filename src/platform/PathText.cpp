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

bool isWindowsDeviceName(const QString& name)
{
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed();
    for (const char* device : {"CON", "PRN", "AUX", "NUL"}) {
        if (stem.compare(QLatin1String(device), Qt::CaseInsensitive) == 0)
            return true;
    }
    if (stem.size() != 4)
        return false;
    const QStringView prefix = QStringView(stem).left(3);
    const bool port = prefix.compare(QLatin1String("COM"), Qt::CaseInsensitive) == 0 ||
                      prefix.compare(QLatin1String("LPT"), Qt::CaseInsensitive) == 0;
    // Only the ASCII digits and the superscripts one, two and three: other digits make a name.
    static const QString portNumbers = QStringLiteral("0123456789\u00b9\u00b2\u00b3");
    return port && portNumbers.contains(stem.at(3));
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
