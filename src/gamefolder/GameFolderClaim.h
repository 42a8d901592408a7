#pragma once

#include <QString>

#include <functional>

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

enum class DownloadClaim { Claimed, HandedOver, Refused };

// The same check for a copy started to add a download: where another copy holds the folder, the
// download goes to that copy (handOver is true when it took it) and this one has nothing to say.
// Only when it did not take it is the user told that the download was not added, and why.
DownloadClaim claimGameFolderForDownload(FolderLock& claim, MessageService& messages,
                                         const QString& fileSystemPath, const QString& download,
                                         const std::function<bool()>& handOver);

} // namespace tavrin
