#include "GameFolderClaim.h"

#include "holding/Texts.h"
#include "platform/FolderLock.h"
#include "platform/MessageService.h"
#include "platform/PathText.h"

#include <QDir>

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

DownloadClaim claimGameFolderForDownload(FolderLock& claim, MessageService& messages,
                                         const QString& fileSystemPath, const QString& download,
                                         const std::function<bool()>& handOver)
{
    if (!canBeStored(fileSystemPath)) {
        messages.show(Texts::gameFolderNotStorable(toPathText(fileSystemPath)));
        return DownloadClaim::Refused;
    }
    if (claim.claim(fileSystemPath))
        return DownloadClaim::Claimed;
    if (handOver())
        return DownloadClaim::HandedOver;
    messages.show(Texts::downloadNotHandedOver(QDir::toNativeSeparators(download),
                                               toPathText(fileSystemPath)));
    return DownloadClaim::Refused;
}

} // namespace tavrin
