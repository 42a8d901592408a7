/*
 * Answers from the directory state Qt keeps for the whole process, converting to stored path text
 * on the way out and to a file-system path on the way in.
 */
#include "platform/files/CurrentDirectory.h"

#include "platform/text/PathText.h"

#include <QCoreApplication>
#include <QDir>

namespace tavrin {

QString QtCurrentDirectory::path() const
{
    return toPathText(QDir::currentPath());
}

bool QtCurrentDirectory::change(const QString& pathText)
{
    return QDir::setCurrent(toFileSystemPath(pathText));
}

QString QtCurrentDirectory::programFolder() const
{
    return toPathText(QCoreApplication::applicationDirPath());
}

} // namespace tavrin
