#pragma once

#include <QString>

namespace tavrin {

class FolderLock;
class MessageService;

// The start-up check before anything is read or written in the game folder (the process's
// current directory): the folder can be written in the list file's path form, and no other
// copy of the program works on it (two copies saving one list file would each overwrite what
// the other registered). Otherwise shows one message naming the folder and returns false: the
// program must then end, leaving the files alone. A folder whose disk takes no lock is said so
// once and worked on all the same. The claim lasts as long as the lock.
bool claimGameFolder(FolderLock& claim, MessageService& messages, const QString& fileSystemPath);

} // namespace tavrin
