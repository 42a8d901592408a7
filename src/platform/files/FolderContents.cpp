#include "platform/files/FolderContents.h"

#include "platform/files/ErrorState.h"
#include "platform/text/OwnFileNames.h"
#include "platform/text/PathText.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tavrin {

namespace {

constexpr QDir::SortFlags peopleOrder = QDir::Name | QDir::IgnoreCase | QDir::LocaleAware;

// What the platform's file dialogs show by default. The listing leaves out hidden entries (dot
// files, and on Windows those marked hidden) itself; on Windows nothing marked system either.
bool shownByDefault([[maybe_unused]] const QFileInfo& entry)
{
#ifdef Q_OS_WIN
    const std::wstring path = QDir::toNativeSeparators(entry.absoluteFilePath()).toStdWString();
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_SYSTEM) != 0)
        return false;
#endif
    return true;
}

// Regular files only (also through a link): never a device, a pipe or a socket; and never one of
// Tavrin's own, which no campaign may hold.
QStringList shownNames(const QFileInfoList& entries, bool (QFileInfo::*kind)() const)
{
    QStringList names;
    for (const QFileInfo& entry : entries) {
        if ((entry.*kind)() && shownByDefault(entry) && !ownNames::isOwnFileName(entry.fileName()))
            names.append(entry.fileName());
    }
    return names;
}

} // namespace

bool listFolderFiles(ErrorState& error, const QString& folderText, QStringList& names)
{
    const QString path = toFileSystemPath(folderText);
    const QFileInfo info(path);
    if (!info.isDir()) {
        error.set(ErrorNumber::PathNotFound);
        return false;
    }
    const QDir folder(path);
    if (!info.isReadable() || !folder.isReadable()) {
        error.set(ErrorNumber::PermissionDenied);
        return false;
    }
    names = shownNames(folder.entryInfoList(QDir::Files, peopleOrder), &QFileInfo::isFile);
    return true;
}

QStringList listSubfolders(const QString& folderText)
{
    return shownNames(QDir(toFileSystemPath(folderText))
                          .entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, peopleOrder),
                      &QFileInfo::isDir);
}

} // namespace tavrin
