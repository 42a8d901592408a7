/*
 * Picks the error number for a file that failed to open by looking at what the path leads to now.
 */
#include "platform/files/FileErrors.h"

#include "platform/files/ErrorState.h"

#include <QDir>
#include <QFileInfo>

namespace tavrin {

void setOpenError(ErrorState& error, const QString& fileSystemPath, const QString& description)
{
    const QFileInfo info(fileSystemPath);
    // Tested first because a folder also exists: the last branch would give it the same number
    // with the platform's description.
    if (info.isDir())
        error.set(ErrorNumber::PathFileAccessError, QStringLiteral("Is a folder"));
    else if (!info.absoluteDir().exists())
        error.set(ErrorNumber::PathNotFound, description);
    else if (!info.exists())
        error.set(ErrorNumber::FileNotFound, description);
    else
        error.set(ErrorNumber::PathFileAccessError, description);
}

} // namespace tavrin
