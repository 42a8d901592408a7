#include "PathText.h"

#include <QDir>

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

} // namespace tavrin
