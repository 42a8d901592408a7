#include "FolderLock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

namespace tavrin {

namespace {
QString lockFilePath(const QString& fileSystemPath)
{
    QString folder = QFileInfo(fileSystemPath).canonicalFilePath();
    if (folder.isEmpty())
        folder = QFileInfo(fileSystemPath).absoluteFilePath();
#ifdef Q_OS_WIN
    folder = folder.toLower(); // one folder, however its name is written
#endif
    const QByteArray key = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1);
    return QDir::temp().filePath(QStringLiteral("tavrin-") + QString::fromLatin1(key.toHex()) +
                                 QStringLiteral(".lock"));
}

// A lock whose holder is gone, though its process number may name a running process: process
// numbers come round again, soon under Wine, which hands them out afresh each time its server
// starts. On Windows a holder keeps its lock file open, so the file can be removed only once the
// holder has ended: removeStaleLockFile() then says more than the number does. Elsewhere the
// number is all there is, and a lock in this process's own number was left by an earlier
// process that had it, since this one has not claimed the folder yet.
bool leftBehind(const QLockFile& lock)
{
    if (lock.error() != QLockFile::LockFailedError)
        return false;
#ifdef Q_OS_WIN
    return true;
#else
    qint64 holder = 0;
    QString host;
    QString program;
    return lock.getLockInfo(&holder, &host, &program) &&
           holder == QCoreApplication::applicationPid() && host == QSysInfo::machineHostName();
#endif
}
} // namespace

FolderLock::FolderLock() = default;
FolderLock::~FolderLock() = default;

bool FolderLock::claim(const QString& fileSystemPath)
{
    auto lock = std::make_unique<QLockFile>(lockFilePath(fileSystemPath));
    // Stale only when its process is gone, however long a copy has been running.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0) ||
        (leftBehind(*lock) && lock->removeStaleLockFile() && lock->tryLock(0))) {
        m_lock = std::move(lock);
        return true;
    }
    // Only a lock held by another copy refuses; a temporary folder that admits no lock file
    // does not keep the program from starting.
    return lock->error() != QLockFile::LockFailedError;
}

} // namespace tavrin
