/*
 * Tells whether a path is or passes through a link, and hashes a file's content without following
 * a link at its last part. The hash comes from a handle opened so as not to follow links and
 * checked to be a plain file, so it does not rest on the earlier look at the path. A failure at
 * any step gives no value.
 */
#include "platform/files/UnfollowedFile.h"

#include "platform/files/ContentHash.h"
#include "platform/text/PathText.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tavrin {

bool isLinkEntry(const QString& fileSystemPath)
{
    const QFileInfo info(fileSystemPath);
#ifdef Q_OS_WIN
    // Every kind of reparse point counts as a link here, not just symbolic links and junctions. If
    // the attributes cannot be had, QFileInfo decides.
    const DWORD attributes =
        GetFileAttributesW(reinterpret_cast<const wchar_t*>(fileSystemPath.utf16()));
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return true;
    return info.isSymbolicLink() || info.isJunction();
#else
    return info.isSymbolicLink();
#endif
}

bool passesThroughLink(const QString& folderPath, const QStringList& parts)
{
    // Tests each step on the way down, but not folderPath itself: for /g with the parts a and b it
    // asks about /g/a, then /g/a/b.
    QString path = folderPath;
    for (const QString& part : parts) {
        path += QLatin1Char('/') + part;
        if (isLinkEntry(path))
            return true;
    }
    return false;
}

std::optional<quint64> contentHashOfUnlinkedFile(const QString& fileSystemPath)
{
    if (isLinkEntry(fileSystemPath))
        return std::nullopt;
#ifdef Q_OS_WIN
    // FILE_FLAG_OPEN_REPARSE_POINT opens a link itself, never what it leads to; the handle is
    // then checked to be a plain file.
    const HANDLE handle =
        CreateFileW(reinterpret_cast<const wchar_t*>(fileSystemPath.utf16()), GENERIC_READ,
                    FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    // Sharing is for reading only, so a file that another program has open for writing ends here
    // too.
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information;
    if (!GetFileInformationByHandle(handle, &information) ||
        (information.dwFileAttributes &
         (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))) {
        CloseHandle(handle);
        return std::nullopt;
    }
    ContentHash hash;
    char block[64 * 1024];
    for (;;) {
        DWORD read = 0;
        // A failed read gives no value, as the hash would cover only part of the file.
        if (!ReadFile(handle, block, sizeof block, &read, nullptr)) {
            CloseHandle(handle);
            return std::nullopt;
        }
        if (read == 0)
            break;
        hash.add(QByteArrayView(block, qsizetype(read)));
    }
    CloseHandle(handle);
    return hash.value();
#else
    // Not blocking, so that a pipe of that name is not waited on before it is seen to be one.
    const int descriptor = ::open(QFile::encodeName(fileSystemPath).constData(),
                                  O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return std::nullopt;
    QFile file;
    // On success the QFile owns the descriptor and closes it on every return below; on failure it
    // must be closed by hand.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return std::nullopt;
    }
    // Asked of the open descriptor, so the answer is about the very file that is read next.
    if (!isRegularFile(file))
        return std::nullopt;
    ContentHash hash;
    QByteArray block(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(block.data(), block.size());
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            break;
        hash.add(QByteArrayView(block.constData(), read));
    }
    return hash.value();
#endif
}

} // namespace tavrin
