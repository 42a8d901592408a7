/*
 * Lists a folder's files or its subfolders by name, in one shared order; only the file listing
 * reports failure.
 */
#include "FolderContents.h"

#include "ErrorState.h"
#include "PathText.h"

#include <QDir>
#include <QFileInfo>

namespace tavrin {

namespace {
// The order follows the user's locale, so it can differ between machines.
constexpr QDir::SortFlags peopleOrder = QDir::Name | QDir::IgnoreCase | QDir::LocaleAware;
}

bool listFolderFiles(ErrorState& error, const QString& folderText, QStringList& names)
{
    const QString path = toFileSystemPath(folderText);
    const QFileInfo info(path);
    // Also true of a missing path or a plain file.
    if (!info.isDir()) {
        error.set(ErrorNumber::PathNotFound);
        return false;
    }
    const QDir folder(path);
    if (!info.isReadable() || !folder.isReadable()) {
        error.set(ErrorNumber::PermissionDenied);
        return false;
    }
    // Assigned only on success: after a failure names keeps its old content.
    names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, peopleOrder);
    return true;
}

QStringList listSubfolders(const QString& folderText)
{
    // A missing or unreadable folder gives an empty list, just as one without subfolders does.
    return QDir(toFileSystemPath(folderText))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, peopleOrder);
}

} // namespace tavrin
