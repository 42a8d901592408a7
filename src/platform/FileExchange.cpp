/*
 * Swaps a finished new file with the one it replaces, by ReplaceFileW on Windows and renameat2
 * elsewhere. When the target turns out to be missing, a second move that refuses to overwrite
 * takes its place, so a file that appears in between survives. The caller learns from the result
 * and from displaced where the old content went. renameOver keeps no old file, and
 * putBackHalfExchanged finds a file moved aside by its name alone.
 */
#include "FileExchange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#endif

namespace tavrin {

namespace {
const QString displacedSuffix = QStringLiteral("-old");
} // namespace

bool putBackHalfExchanged(const QString& target)
{
    const QFileInfo info(target);
    // exists() follows links, so a link that leads nowhere needs the second test to count as
    // present.
    if (info.exists() || info.isSymLink())
        return false;
    // The new file's name is the one WholeFileWriter::openBesides gives it.
    const QDir folder = info.absoluteDir();
    // For "a.txt" this matches names like ".a.txt.new-1-old". The leading dot makes them hidden on
    // some systems, hence the Hidden flag, and sorting by time puts the newest first.
    const QStringList aside = folder.entryList(
        {QLatin1Char('.') + info.fileName() + QStringLiteral(".new-*") + displacedSuffix},
        QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Time);
    return !aside.isEmpty() && QFile::rename(folder.filePath(aside.constFirst()), target);
}

#ifdef Q_OS_WIN

namespace {
const wchar_t* wide(const QString& path)
{
    // The pointer belongs to the string and is good only while that string lives unchanged, so
    // callers keep their paths in named variables.
    return reinterpret_cast<const wchar_t*>(path.utf16());
}
} // namespace

Exchange exchangeIntoPlace(const QString& newFile, const QString& target, QString& displaced)
{
    const QString newNative = QFileInfo(newFile).absoluteFilePath().replace('/', '\\');
    const QString targetNative = QFileInfo(target).absoluteFilePath().replace('/', '\\');
    // Set before the call, so the caller knows where to look for the old file even when the
    // exchange stops half-way.
    displaced = newFile + displacedSuffix;
    const QString displacedNative = QFileInfo(displaced).absoluteFilePath().replace('/', '\\');
    if (ReplaceFileW(wide(targetNative), wide(newNative), wide(displacedNative),
                     REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
        return Exchange::Exchanged;
    const DWORD error = GetLastError();
    // The old file went to the backup's name, and the new one kept its own: another program's
    // file may have taken the name in between.
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
        // Without MOVEFILE_REPLACE_EXISTING the move fails if the name has been taken, which is
        // then told apart as TargetAppeared.
        if (MoveFileExW(wide(newNative), wide(targetNative), MOVEFILE_WRITE_THROUGH))
            return Exchange::Exchanged;
        return GetLastError() == ERROR_ALREADY_EXISTS ? Exchange::TargetAppeared : Exchange::Failed;
    }
    if (error == ERROR_FILE_NOT_FOUND) {
        if (MoveFileExW(wide(newNative), wide(targetNative), MOVEFILE_WRITE_THROUGH))
            return Exchange::Placed;
        return GetLastError() == ERROR_ALREADY_EXISTS ? Exchange::TargetAppeared : Exchange::Failed;
    }
    return Exchange::Unsupported;
}

bool renameOver(const QString& newFile, const QString& target)
{
    const QString newNative = QFileInfo(newFile).absoluteFilePath().replace('/', '\\');
    const QString targetNative = QFileInfo(target).absoluteFilePath().replace('/', '\\');
    return MoveFileExW(wide(newNative), wide(targetNative),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

#else

Exchange exchangeIntoPlace(const QString& newFile, const QString& target, QString& displaced)
{
    const QByteArray from = QFile::encodeName(newFile);
    const QByteArray to = QFile::encodeName(target);
#ifdef RENAME_EXCHANGE
    // Both names exist throughout the swap, so a reader of target finds either the old file or the
    // new one.
    if (renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0) {
        displaced = newFile; // the new file's name now holds what target held
        return Exchange::Exchanged;
    }
    // One of the two names is missing. If it is target, the plain rename succeeds; if it is
    // newFile, that fails as well and the result is Failed.
    if (errno == ENOENT) {
        if (renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return Exchange::Placed;
        return errno == EEXIST ? Exchange::TargetAppeared : Exchange::Failed;
    }
    // EINVAL comes from a file system that does not know the flag, ENOSYS from a kernel without
    // the call.
    return errno == EINVAL || errno == ENOSYS ? Exchange::Unsupported : Exchange::Failed;
#else
    Q_UNUSED(from);
    Q_UNUSED(to);
    Q_UNUSED(displaced);
    return Exchange::Unsupported;
#endif
}

bool renameOver(const QString& newFile, const QString& target)
{
    return std::rename(QFile::encodeName(newFile).constData(),
                       QFile::encodeName(target).constData()) == 0;
}

#endif

} // namespace tavrin
