/*
 * Tests the path's form before claiming, so a folder that cannot be stored is refused without
 * being locked; either refusal shows its own message, and success leaves the lock held by the
 * caller's object.
 */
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
    if (!claim.claim(fileSystemPath)) {
        messages.show(Texts::gameFolderInUse(toPathText(fileSystemPath)));
        return false;
    }
    return true;
}

} // namespace tavrin
