#include "platform/files/FolderLock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tavrin {

namespace {

// The byte the lock is taken on, far beyond the text: on Windows a locked range cannot be read
// by others, and the text stays readable.
constexpr quint32 lockedByte = 1u << 20;

// For a folder this user may not write: a folder of this user's own, never a shared one where
// another user could take the name first.
QString privateLockFolder()
{
#ifdef Q_OS_WIN
    return QDir::tempPath(); // the user's own temporary folder
#else
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
}

QString privateLockFilePath(const QString& fileSystemPath)
{
    const QString folder = privateLockFolder();
    if (folder.isEmpty())
        return {};
    QString key = folderIdentity(fileSystemPath);
    if (key.isEmpty()) {
        // A folder that cannot be asked: by its path, as the next best thing.
        QString path = QFileInfo(fileSystemPath).canonicalFilePath();
        if (path.isEmpty())
            path = QFileInfo(fileSystemPath).absoluteFilePath();
        key = QString::fromLatin1(
            QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex());
    }
    return QDir(folder).filePath(QStringLiteral("tavrin-") + key + QStringLiteral(".lock"));
}

QByteArray holderText()
{
    QString version = QCoreApplication::applicationVersion();
    if (!version.isEmpty())
        version.prepend(QLatin1Char(' '));
    return QStringLiteral("Tavrin%1 works on this folder: process %2 on %3, since %4.\n")
        .arg(version)
        .arg(QCoreApplication::applicationPid())
        .arg(QSysInfo::machineHostName(), QDateTime::currentDateTimeUtc().toString(Qt::ISODate))
        .toUtf8();
}

#ifndef Q_OS_WIN
// Opens the lock file without following a link; false when there is no regular file to lock.
// A new lock file may be written by everyone who may write its folder, so that a copy of any
// of them meets the lock; one that this user may only read is opened for reading.
bool openLockFile(const QString& lockFilePath, int& descriptor, bool& writable)
{
    const QByteArray path = QFile::encodeName(lockFilePath);
    constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
    descriptor = -1;
    for (int attempt = 0; attempt < 3 && descriptor < 0; ++attempt) {
        writable = true;
        descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | flags, 0644);
        if (descriptor >= 0) {
            struct stat folder;
            if (::stat(QFile::encodeName(QFileInfo(lockFilePath).absolutePath()).constData(),
                       &folder) == 0)
                ::fchmod(descriptor, 0644 | (folder.st_mode & 0022));
            break;
        }
        if (errno != EEXIST)
            return false;
        descriptor = ::open(path.constData(), O_RDWR | flags);
        if (descriptor < 0 && errno == EACCES) {
            writable = false;
            descriptor = ::open(path.constData(), O_RDONLY | flags);
        }
        if (descriptor < 0 && errno != ENOENT) // ENOENT: removed meanwhile, made again
            return false;
    }
    struct stat file;
    if (descriptor >= 0 && (::fstat(descriptor, &file) != 0 || !S_ISREG(file.st_mode))) {
        ::close(descriptor);
        descriptor = -1;
    }
    return descriptor >= 0;
}

struct flock byteLock(bool writable)
{
    struct flock lock = {};
    lock.l_type = writable ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = lockedByte;
    lock.l_len = 1;
    return lock;
}

// A write lock where the file is open for writing; a read lock, which still keeps every writer
// out, where it is not. The error number, or 0.
int lockByte(int descriptor, bool writable)
{
#ifdef F_OFD_SETLK
    struct flock lock = byteLock(writable);
    if (::fcntl(descriptor, F_OFD_SETLK, &lock) == 0)
        return 0;
    if (errno != EINVAL)
        return errno;
        // A system without open-file-description locks: a lock of the process serves, as this
        // process opens the lock file once.
#endif
    struct flock processLock = byteLock(writable);
    return ::fcntl(descriptor, F_SETLK, &processLock) == 0 ? 0 : errno;
}
#endif

} // namespace

QString folderIdentity(const QString& fileSystemPath)
{
#ifdef Q_OS_WIN
    const QString native = QDir::toNativeSeparators(QFileInfo(fileSystemPath).absoluteFilePath());
    HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(native.utf16()), 0,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    BY_HANDLE_FILE_INFORMATION info;
    const bool known = GetFileInformationByHandle(handle, &info);
    CloseHandle(handle);
    if (!known)
        return {};
    const quint64 index = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return QStringLiteral("%1-%2")
        .arg(info.dwVolumeSerialNumber, 8, 16, QLatin1Char('0'))
        .arg(index, 16, 16, QLatin1Char('0'));
#else
    struct stat info;
    if (::stat(QFile::encodeName(fileSystemPath).constData(), &info) != 0)
        return {};
    return QStringLiteral("%1-%2")
        .arg(quint64(info.st_dev), 0, 16)
        .arg(quint64(info.st_ino), 0, 16);
#endif
}

FolderLock::FolderLock() = default;

FolderLock::~FolderLock()
{
    release();
}

QString FolderLock::fileName()
{
    // In the list file's family, which no campaign file may overwrite.
    return QStringLiteral("Tavrin.txt.lock");
}

bool FolderLock::held() const
{
    return m_handle != -1;
}

#ifdef Q_OS_WIN

FolderLock::Attempt FolderLock::claimAt(const QString& lockFilePath)
{
    const QString native = QDir::toNativeSeparators(QFileInfo(lockFilePath).absoluteFilePath());
    // Not shared for deleting: while it is held, the lock file keeps its name.
    HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(native.utf16()),
                              GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION ? Attempt::HeldByAnother
                                                         : Attempt::NoLockFile;
    OVERLAPPED at = {};
    at.Offset = lockedByte;
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        const DWORD error = GetLastError();
        CloseHandle(file);
        return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? Attempt::HeldByAnother
                                                                          : Attempt::NotLockable;
    }
    m_handle = reinterpret_cast<std::intptr_t>(file);
    m_writable = true;
    return Attempt::Held;
}

void FolderLock::tellHolder()
{
    HANDLE file = reinterpret_cast<HANDLE>(m_handle);
    const QByteArray text = holderText();
    DWORD written = 0;
    if (SetFilePointer(file, 0, nullptr, FILE_BEGIN) == 0 && SetEndOfFile(file))
        WriteFile(file, text.constData(), DWORD(text.size()), &written, nullptr);
}

void FolderLock::release()
{
    if (m_handle == -1)
        return;
    HANDLE file = reinterpret_cast<HANDLE>(m_handle);
    // Nobody holds it now: the text would name a copy that has ended.
    if (SetFilePointer(file, 0, nullptr, FILE_BEGIN) == 0)
        SetEndOfFile(file);
    CloseHandle(file); // the lock ends with the handle
    m_handle = -1;
}

#else

FolderLock::Attempt FolderLock::claimAt(const QString& lockFilePath)
{
    int descriptor = -1;
    bool writable = false;
    if (!openLockFile(lockFilePath, descriptor, writable))
        return Attempt::NoLockFile;
    const int error = lockByte(descriptor, writable);
    if (error != 0) {
        ::close(descriptor);
        // Every other failure says that the file system takes no lock (ENOLCK on a network
        // share without its lock service, EOPNOTSUPP, ENOSYS).
        return error == EAGAIN || error == EACCES ? Attempt::HeldByAnother : Attempt::NotLockable;
    }
    m_handle = descriptor;
    m_writable = writable;
    return Attempt::Held;
}

void FolderLock::tellHolder()
{
    if (!m_writable)
        return;
    const QByteArray text = holderText();
    const int descriptor = int(m_handle);
    // The text is for people; the lock does not depend on it.
    [[maybe_unused]] const bool told =
        ::ftruncate(descriptor, 0) == 0 &&
        ::pwrite(descriptor, text.constData(), size_t(text.size()), 0) == text.size();
}

void FolderLock::release()
{
    if (m_handle == -1)
        return;
    const int descriptor = int(m_handle);
    // Nobody holds it now: the text would name a copy that has ended.
    [[maybe_unused]] const bool cleared = !m_writable || ::ftruncate(descriptor, 0) == 0;
    ::close(descriptor); // the lock ends with the last descriptor of this open file
    m_handle = -1;
}

#endif

FolderLock::Claim FolderLock::claim(const QString& fileSystemPath)
{
    release();
    const QFileInfo folder(fileSystemPath);
    Attempt attempt = Attempt::NoLockFile;
    if (folder.isDir() && folder.isWritable())
        attempt = claimAt(QDir(fileSystemPath).filePath(fileName()));
    // Writable by its bits, and still no lock file could be made (an access list on Windows, a
    // lock file of another user's that this one may not read): the private place serves.
    if (attempt == Attempt::NoLockFile) {
        const QString privatePath = privateLockFilePath(fileSystemPath);
        if (!privatePath.isEmpty())
            attempt = claimAt(privatePath);
    }
    switch (attempt) {
    case Attempt::Held:
        tellHolder();
        return Claim::Held;
    case Attempt::HeldByAnother:
        return Claim::HeldByAnother;
    case Attempt::NotLockable:
    case Attempt::NoLockFile:
        break;
    }
    return Claim::NotLockable;
}

} // namespace tavrin
