#include "platform/files/FileCopy.h"

#include "platform/files/ContentHash.h"
#include "platform/files/ErrorState.h"
#include "platform/files/FileErrors.h"
#include "platform/text/PathText.h"

#include <QFile>
#include <QFileInfo>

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

FileFingerprint copyFile(ErrorState& error, const QString& sourceText,
                         const QString& destinationText, const WholeFileOptions& options)
{
    const QString sourcePath = toFileSystemPath(sourceText);
    QFile source(sourcePath);
    if (pathExists(sourceText) && !isRegularFile(sourceText)) {
        // A device would fill the disk and a pipe would wait for a writer.
        error.set(ErrorNumber::PathFileAccessError, QStringLiteral("Not a regular file"));
        return {};
    }
    if (!source.open(QIODevice::ReadOnly)) {
        setOpenError(error, sourcePath, source.errorString());
        return {};
    }
    if (!isRegularFile(source)) {
        error.set(ErrorNumber::PathFileAccessError, QStringLiteral("Not a regular file"));
        return {};
    }
    const QString destinationPath = toFileSystemPath(destinationText);
    clearReadOnlyAttribute(destinationPath);
    if (!checkDestinationWritable(error, destinationPath, options.links))
        return {};
    // A file copied onto itself is already in place; written in place it would be emptied. Two
    // names with no canonical path (a file not there yet, a device under Wine) are no match.
    const QString sourceFile = QFileInfo(sourcePath).canonicalFilePath();
    if (!sourceFile.isEmpty() && QFileInfo(destinationPath).canonicalFilePath() == sourceFile) {
        const std::optional<quint64> hash = contentHashOfFile(sourcePath, source.size());
        return hash ? FileFingerprint{true, source.size(), *hash} : FileFingerprint{};
    }
    WholeFileWriter destination(error);
    if (!destination.open(destinationPath, options))
        return {};
    // Never more than the size it had when opened: a file that keeps growing is not copied on.
    qint64 left = source.size();
    QByteArray buffer(chunkSize, Qt::Uninitialized);
    ContentHash hash;
    qint64 copied = 0;
    while (left > 0) {
        const qint64 got = source.read(buffer.data(), qMin(chunkSize, left));
        if (got < 0) {
            destination.cancel();
            error.set(ErrorNumber::PathFileAccessError, source.errorString());
            return {};
        }
        if (got == 0)
            break;
        left -= got;
        const QByteArrayView bytes(buffer.constData(), got);
        if (!destination.write(bytes))
            return {};
        hash.add(bytes);
        copied += got;
    }
    if (!destination.commit())
        return {};
    return {true, copied, hash.value()};
}

} // namespace tavrin
