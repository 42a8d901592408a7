#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace tavrin {

// A claim on a folder, held by one running process at a time: a lock file of the toolkit. It
// lies in the folder itself where this user may write there, so that only those who may change
// the folder can hold it, and every spelling of the folder (a link, a bind mount, another drive
// letter for it under Wine) meets the same lock. Elsewhere it lies in the user's own runtime
// folder, named by the folder's identity on its disk rather than by its path. A lock left by a
// process that crashed or was killed is found stale (its process is gone) and taken over.
class FolderLock
{
public:
    FolderLock();
    ~FolderLock(); // the claim ends with its holder
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False when another running process holds the folder. A folder that admits no lock file,
    // in either place, does not refuse.
    bool claim(const QString& fileSystemPath);

    // The lock file's name in the folder it claims.
    static QString fileName();

private:
    bool claimAt(const QString& lockFilePath);

    std::unique_ptr<QLockFile> m_lock;
};

// What tells a folder from every other on this machine, however its path is spelt: the device
// and the file number on Unix, the volume's serial number and the file index on Windows. Empty
// when the folder cannot be asked.
QString folderIdentity(const QString& fileSystemPath);

} // namespace tavrin
