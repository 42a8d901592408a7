#include "FileCopy.h"

#include "ErrorState.h"
#include "FileErrors.h"
#include "InPlaceWriteGuard.h"
#include "PathText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tavrin {

namespace {
constexpr qint64 chunkSize = 1 << 20;

// Game files copied from the CD keep the read-only attribute; the game folder's copy is ours
// to replace. Elsewhere the permission bits are the owner's choice and are left alone.
void clearReadOnlyAttribute([[maybe_unused]] const QString& fileSystemPath)
{
#ifdef Q_OS_WIN
    const QFileInfo info(fileSystemPath);
    if (info.isFile() && !info.isSymLink() && !info.isWritable())
        QFile::setPermissions(fileSystemPath, info.permissions() | QFile::WriteOwner);
#endif
}
} // namespace

void copyFile(ErrorState& error, const QString& sourceText, const QString& destinationText)
{
    const QString sourcePath = toFileSystemPath(sourceText);
    QFile source(sourcePath);
    if (QFileInfo(sourcePath).isDir() || !source.open(QIODevice::ReadOnly)) {
        setOpenError(error, sourcePath, source.errorString());
        return;
    }
    const QString destinationPath = toFileSystemPath(destinationText);
    clearReadOnlyAttribute(destinationPath);
    if (isUnwritableExisting(destinationPath)) {
        error.set(ErrorNumber::PermissionDenied, QStringLiteral("The file is not writable"));
        return;
    }
    // A file copied onto itself is already in place; written in place it would be emptied.
    if (QFileInfo(destinationPath).canonicalFilePath() == QFileInfo(sourcePath).canonicalFilePath())
        return;
    InPlaceWriteGuard original(destinationPath);
    QSaveFile destination(destinationPath);
    destination.setDirectWriteFallback(true);
    // Unbuffered, so that a write cut short by a full disk shows in the count write() returns:
    // QSaveFile takes neither that nor a failed flush of its buffer for an error, and its
    // commit() would put the part written in the old file's place.
    if (!destination.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        original.dismiss();
        setOpenError(error, destinationPath, destination.errorString());
        if (error.number() == ErrorNumber::FileNotFound)
            error.set(ErrorNumber::PathFileAccessError, destination.errorString());
        return;
    }
    QByteArray buffer(chunkSize, Qt::Uninitialized);
    for (;;) {
        const qint64 got = source.read(buffer.data(), chunkSize);
        if (got < 0) {
            destination.cancelWriting();
            error.set(ErrorNumber::PathFileAccessError, source.errorString());
            return;
        }
        if (got == 0)
            break;
        const qint64 written = destination.write(buffer.constData(), got);
        if (written != got) {
            // Abandoned, so that the old destination stays; a short count means no space was left.
            const bool noSpace = written >= 0 || destination.error() == QFileDevice::ResourceError;
            const QString why = noSpace ? QString() : destination.errorString();
            destination.cancelWriting();
            error.set(noSpace ? ErrorNumber::DiskFull : ErrorNumber::PathFileAccessError, why);
            return;
        }
    }
    if (destination.commit())
        original.dismiss();
    else
        error.set(ErrorNumber::PathFileAccessError, destination.errorString());
}

} // namespace tavrin
