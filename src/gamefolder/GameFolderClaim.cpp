/*
 * Decides at start-up whether this copy may work in a game folder, and tells the user when it may
 * not. Both functions first test that the path can be stored, then try the lock and turn its
 * outcome into an answer. They differ only where another copy holds the folder: one refuses, the
 * other first offers the download to that copy.
 */
#include "GameFolderClaim.h"

#include "holding/Texts.h"
#include "platform/files/FolderLock.h"
#include "platform/services/MessageService.h"
#include "platform/text/PathText.h"

#include <QDir>

namespace tavrin {

bool claimGameFolder(FolderLock& claim, MessageService& messages, const QString& fileSystemPath)
{
    // Tested before the claim, so a refused folder is never locked.
    if (!canBeStored(fileSystemPath)) {
        messages.show(Texts::gameFolderNotStorable(toPathText(fileSystemPath)));
        return false;
    }
    switch (claim.claim(fileSystemPath)) {
    case FolderLock::Claim::Held:
        return true;
    case FolderLock::Claim::HeldByAnother:
        messages.show(Texts::gameFolderInUse(toPathText(fileSystemPath)));
        return false;
    case FolderLock::Claim::NotLockable:
        messages.show(Texts::gameFolderNotLockable(toPathText(fileSystemPath)));
        return true;
    }
    return true;
}

DownloadClaim claimGameFolderForDownload(FolderLock& claim, MessageService& messages,
                                         const QString& fileSystemPath, const QString& download,
                                         const std::function<bool()>& handOver)
{
    if (!canBeStored(fileSystemPath)) {
        messages.show(Texts::gameFolderNotStorable(toPathText(fileSystemPath)));
        return DownloadClaim::Refused;
    }
    switch (claim.claim(fileSystemPath)) {
    case FolderLock::Claim::Held:
        return DownloadClaim::Claimed;
    case FolderLock::Claim::NotLockable:
        messages.show(Texts::gameFolderNotLockable(toPathText(fileSystemPath)));
        return DownloadClaim::Claimed;
    case FolderLock::Claim::HeldByAnother:
        break;
    }
    // Reached only when another copy holds the folder, so handOver is not called in the other
    // cases. A successful hand-over shows no message.
    if (handOver())
        return DownloadClaim::HandedOver;
    messages.show(Texts::downloadNotHandedOver(QDir::toNativeSeparators(download),
                                               toPathText(fileSystemPath)));
    return DownloadClaim::Refused;
}

} // namespace tavrin
