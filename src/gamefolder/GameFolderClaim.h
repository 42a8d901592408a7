#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace tavrin {

class MessageService;

// One running copy of the program per game folder: two copies saving one list file would each
// overwrite what the other registered. The claim is a lock file of the toolkit, kept in the
// system's temporary folder under a name made from the game folder's path; a lock left by a
// copy that crashed or was killed is found stale (its process is gone) and taken over.
class GameFolderClaim
{
public:
    GameFolderClaim();
    ~GameFolderClaim(); // the claim ends with the program
    GameFolderClaim(const GameFolderClaim&) = delete;
    GameFolderClaim& operator=(const GameFolderClaim&) = delete;

    // False when another running copy holds the folder.
    bool claim(const QString& fileSystemPath);

private:
    std::unique_ptr<QLockFile> m_lock;
};

// The start-up check before anything is read or written in the game folder (the process's
// current directory): the folder can be written in the list file's path form, and no other
// copy works on it. Otherwise shows one message naming the folder and returns false: the
// program must then end, leaving the files alone.
bool ClaimGameFolder(GameFolderClaim& claim, MessageService& messages,
                     const QString& fileSystemPath);

} // namespace tavrin
