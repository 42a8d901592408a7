/*
 * Prepares the review by searching and then pointing both file lists and both folder labels at the
 * work folder. It returns true only if the search left no text to show and the lists reported no
 * error.
 */
#include "StartReview.h"

#include "holding/Holding.h"
#include "registry/ReviewEdits.h"

namespace tavrin {

namespace {
void pointLabelsAtWorkFolder(Holding& holding)
{
    holding.controls.folderPathLabel->setCaption(holding.WorkFolder);
    holding.controls.reviewFolderLabel->setCaption(holding.WorkFolder);
}
} // namespace

bool StartReview(Holding& holding)
{
    HeldControls& controls = holding.controls;
    FindForReview(holding);
    // Cleared so that the test further down sees only errors from setting the paths.
    holding.error.clear();
    if (!holding.CurrentText.isEmpty()) {
        holding.services.messages.show(holding.CurrentText);
        return false;
    }
    controls.setupFiles->setPath(holding.error, holding.WorkFolder);
    controls.reviewFiles->setPath(holding.error, holding.WorkFolder);
    pointLabelsAtWorkFolder(holding);
    if (!holding.error.isSet())
        return true;
    holding.services.messages.show(holding.error.description());
    holding.error.clear();
    // Files added or assembled from here on must come from the folder the lists still show.
    const QString shown = controls.setupFiles->path();
    // The labels already show the refused folder, so they are set again after this.
    holding.WorkFolder = shown.isEmpty() ? holding.GameFolder : shown;
    pointLabelsAtWorkFolder(holding);
    return false;
}

} // namespace tavrin
