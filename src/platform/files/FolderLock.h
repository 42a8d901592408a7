#pragma once

#include <QString>

#include <cstdint>

namespace tavrin {

// A claim on a folder, held by one running process at a time: a lock that the system holds on
// one byte of a lock file and ends with the process, however it ends. The lock file lies in the
// folder itself where this user may write there, so that only those who may change the folder
// can hold it, and every spelling of the folder (a link, a bind mount, another drive letter for
// it under Wine) meets the same lock. Elsewhere it lies in the user's own runtime folder, named
// by the folder's identity on its disk rather than by its path. The Linux program takes an
// open-file-description lock, the Windows program LockFileEx on the same byte; Wine keeps the
// latter as a lock of the same kind, so the two programs keep each other out. The lock file is
// never removed, since another process may hold it; its text, which copy holds it, is for people.
class FolderLock
{
public:
    enum class Claim {
        Held,          // this process holds the folder
        HeldByAnother, // another running process holds it
        NotLockable,   // the folder's disk takes no lock, nor does a lock file fit anywhere
    };

    FolderLock();
    ~FolderLock(); // the claim ends with its holder
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Claim claim(const QString& fileSystemPath);
    // Whether this process holds the folder, so that no other copy works on it.
    bool held() const;

    // The lock file's name in the folder it claims.
    static QString fileName();

private:
    enum class Attempt { Held, HeldByAnother, NotLockable, NoLockFile };
    Attempt claimAt(const QString& lockFilePath);
    void tellHolder();
    void release();

    std::intptr_t m_handle = -1; // the open lock file: a descriptor, or a Windows handle
    bool m_writable = false;     // opened for writing, so that its text can be written
};

// What tells a folder from every other on this machine, however its path is spelt: the device
// and the file number on Unix, the volume's serial number and the file index on Windows. Empty
// when the folder cannot be asked.
QString folderIdentity(const QString& fileSystemPath);

} // namespace tavrin
