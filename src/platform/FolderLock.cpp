#include "FolderLock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <cctype>
#include <dirent.h>
#include <string>
#endif

namespace tavrin {

namespace {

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

#ifdef Q_OS_LINUX
bool isSameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the process has the file open; false for a process that ended meanwhile or is
// another user's.
bool hasOpen(const char* process, const struct stat& file)
{
    const std::string handlesPath = std::string("/proc/") + process + "/fd";
    DIR* handles = ::opendir(handlesPath.c_str());
    if (!handles)
        return false;
    bool open = false;
    while (const dirent* handle = ::readdir(handles)) {
        struct stat opened;
        const std::string handlePath = handlesPath + '/' + handle->d_name;
        if (handle->d_name[0] != '.' && ::stat(handlePath.c_str(), &opened) == 0 &&
            isSameFile(opened, file)) {
            open = true;
            break;
        }
    }
    ::closedir(handles);
    return open;
}

// Whether any process this user may see has the file open. Every holder keeps its lock file
// open, the Windows program under Wine too (and Wine's server for it).
bool isOpenInAnyProcess(const struct stat& file)
{
    DIR* processes = ::opendir("/proc");
    if (!processes)
        return true; // cannot tell: taken as held
    bool open = false;
    while (const dirent* process = ::readdir(processes)) {
        open = std::isdigit(static_cast<unsigned char>(process->d_name[0])) &&
               hasOpen(process->d_name, file);
        if (open)
            break;
    }
    ::closedir(processes);
    return open;
}
#endif

// A lock whose holder is gone, though its process number may name a running process: process
// numbers come round again, soon under Wine, which hands them out afresh each time its server
// starts. On Windows a holder keeps its lock file open, so the file can be removed only once the
// holder has ended: removeStaleLockFile() then says more than the number does. Elsewhere the
// number is all there is: a lock in this process's own number was left by an earlier process
// that had it, since this one has not claimed the folder yet, and one in the number of no
// process at all was left by a copy that was killed, perhaps another user's, whose lock the
// toolkit leaves alone. On Linux a lock of this user's that no process has open is left behind
// whatever it says: the Windows program under Wine writes its Windows process number and
// Wine's spelling of the machine's name, which say nothing here.
bool leftBehind(const QLockFile& lock, [[maybe_unused]] const QString& lockFilePath)
{
    if (lock.error() != QLockFile::LockFailedError)
        return false;
#ifdef Q_OS_WIN
    return true;
#else
#ifdef Q_OS_LINUX
    // A lock file of this user's own was made by one of this user's processes, whose open files
    // this process may see.
    struct stat file;
    if (::stat(QFile::encodeName(lockFilePath).constData(), &file) == 0 &&
        file.st_uid == ::geteuid())
        return !isOpenInAnyProcess(file);
#endif
    qint64 holder = 0;
    QString host;
    QString program;
    if (!lock.getLockInfo(&holder, &host, &program) || host != QSysInfo::machineHostName())
        return false;
    return holder == QCoreApplication::applicationPid() ||
           (holder > 0 && ::kill(pid_t(holder), 0) != 0 && errno == ESRCH);
#endif
}

// The toolkit removes a stale lock only where it may write the lock file itself; another
// user's may still be removed by anyone who may write its folder.
bool removeLeftLock(QLockFile& lock, [[maybe_unused]] const QString& lockFilePath)
{
#ifdef Q_OS_WIN
    return lock.removeStaleLockFile(); // fails while a holder keeps the file open
#else
    return lock.removeStaleLockFile() || QFile::remove(lockFilePath);
#endif
}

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
FolderLock::~FolderLock() = default;

QString FolderLock::fileName()
{
    // In the list file's family, which no campaign file may overwrite.
    return QStringLiteral("Tavrin.txt.lock");
}

bool FolderLock::claimAt(const QString& lockFilePath)
{
    auto lock = std::make_unique<QLockFile>(lockFilePath);
    // Stale only when its process is gone, however long a copy has been running.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0) || (leftBehind(*lock, lockFilePath) &&
                             removeLeftLock(*lock, lockFilePath) && lock->tryLock(0))) {
        m_lock = std::move(lock);
        return true;
    }
    // Only a lock held by another copy refuses; a folder that admits no lock file does not
    // keep the program from starting.
    return lock->error() != QLockFile::LockFailedError;
}

bool FolderLock::claim(const QString& fileSystemPath)
{
    m_lock.reset();
    const QFileInfo folder(fileSystemPath);
    if (folder.isDir() && folder.isWritable()) {
        if (!claimAt(QDir(fileSystemPath).filePath(fileName())))
            return false;
        if (m_lock)
            return true;
        // Writable by its bits, and still no lock file could be made (an access list on
        // Windows): the private place serves.
    }
    const QString privatePath = privateLockFilePath(fileSystemPath);
    return privatePath.isEmpty() || claimAt(privatePath);
}

} // namespace tavrin
