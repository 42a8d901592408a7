#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace tavrin {

// A claim on a folder, held by one running process at a time: a lock file of the toolkit, kept
// in the system's temporary folder under a name made from the folder's path. A lock left by a
// process that crashed or was killed is found stale (its process is gone) and taken over.
class FolderLock
{
public:
    FolderLock();
    ~FolderLock(); // the claim ends with its holder
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False when another running process holds the folder. A temporary folder that admits no
    // lock file does not refuse.
    bool claim(const QString& fileSystemPath);

private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace tavrin
