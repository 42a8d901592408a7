#include "GameFolderClaim.h"

#include "holding/Texts.h"
#include "platform/FolderLock.h"
#include "platform/MessageService.h"
#include "platform/PathText.h"

namespace tavrin {

bool claimGameFolder(FolderLock& claim, MessageService& messages, const QString& fileSystemPath)
{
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

} // namespace tavrin
