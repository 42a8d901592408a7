#include "FileCopy.h"

#include "ErrorState.h"
#include "FileErrors.h"
#include "PathText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tavrin {

namespace {
constexpr qint64 chunkSize = 1 << 20;
}

void copyFile(ErrorState& error, const QString& sourceText, const QString& destinationText)
{
    const QString sourcePath = toFileSystemPath(sourceText);
    QFile source(sourcePath);
    if (QFileInfo(sourcePath).isDir() || !source.open(QIODevice::ReadOnly)) {
        setOpenError(error, sourcePath, source.errorString());
        return;
    }
    const QString destinationPath = toFileSystemPath(destinationText);
    QSaveFile destination(destinationPath);
    destination.setDirectWriteFallback(true);
    if (isUnwritableExisting(destinationPath)) {
        error.set(ErrorNumber::PermissionDenied, QStringLiteral("The file is not writable"));
        return;
    }
    if (!destination.open(QIODevice::WriteOnly)) {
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
        if (destination.write(buffer.constData(), got) != got)
            break; // commit() reports the write error and leaves the destination alone
    }
    if (!destination.commit())
        error.set(ErrorNumber::PathFileAccessError, destination.errorString());
}

} // namespace tavrin
