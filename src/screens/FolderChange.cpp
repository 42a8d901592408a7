/*
 * Moves the work folder, both file lists and both path labels to a new folder, then looks at the
 * shared error slot. On failure it shows the message and takes the setup list's path as the work
 * folder again.
 */
#include "FolderChange.h"

#include "holding/Holding.h"

namespace tavrin {

namespace {
void pointLabelsAtWorkFolder(Holding& holding)
{
    holding.controls.folderPathLabel->setCaption(holding.WorkFolder);
    holding.controls.reviewFolderLabel->setCaption(holding.WorkFolder);
}
} // namespace

void FollowFolderChange(Holding& holding, const QString& folderText)
{
    HeldControls& controls = holding.controls;
    // An error left from earlier would otherwise be taken for a failure of this folder.
    holding.error.clear();
    holding.LineBreak = QStringLiteral("\r\n");
    holding.WorkFolder = folderText;
    controls.setupFiles->setPath(holding.error, holding.WorkFolder);
    controls.reviewFiles->setPath(holding.error, holding.WorkFolder);
    pointLabelsAtWorkFolder(holding);
    if (!holding.error.isSet())
        return;
    holding.services.messages.show(holding.error.description());
    holding.error.clear();
    // Files assembled or added from here on must come from the folder the lists show.
    holding.WorkFolder = controls.setupFiles->path();
    pointLabelsAtWorkFolder(holding);
}

} // namespace tavrin
