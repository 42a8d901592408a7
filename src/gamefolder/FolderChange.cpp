#include "FolderChange.h"

#include "holding/Holding.h"
#include "holding/Texts.h"
#include "platform/text/PathText.h"

namespace tavrin {

namespace {
void pointLabelsAtWorkFolder(Holding& holding)
{
    holding.controls.folderPathLabel->setCaption(holding.WorkFolder);
    holding.controls.reviewFolderLabel->setCaption(holding.WorkFolder);
}
} // namespace

bool PointListsAtWorkFolder(Holding& holding)
{
    HeldControls& controls = holding.controls;
    controls.setupFiles->setPath(holding.error, holding.WorkFolder);
    controls.reviewFiles->setPath(holding.error, holding.WorkFolder);
    pointLabelsAtWorkFolder(holding);
    if (!holding.error.isSet())
        return true;
    holding.services.messages.show(holding.error.description());
    holding.error.clear();
    const QString shown = controls.setupFiles->path();
    holding.WorkFolder = shown.isEmpty() ? holding.GameFolder : shown;
    pointLabelsAtWorkFolder(holding);
    return false;
}

void FollowFolderChange(Holding& holding, const QString& folderText)
{
    holding.error.clear();
    holding.LineBreak = QStringLiteral("\r\n");
    // A backslash in a folder's name would read back from the list file as a separator, so
    // that a stored file of that folder names a file of another.
    if (!canBeStored(folderText)) {
        holding.services.messages.show(Texts::campaignFolderNotStorable(folderText));
        return;
    }
    holding.WorkFolder = folderText;
    PointListsAtWorkFolder(holding);
}

} // namespace tavrin
