/*
 * Runs the lookup, which reports a refusal as text in CurrentText, and moves the lists only when
 * that is empty.
 */
#include "StartReview.h"

#include "FolderChange.h"
#include "holding/Holding.h"
#include "registry/ReviewEdits.h"

namespace tavrin {

bool StartReview(Holding& holding)
{
    FindForReview(holding);
    holding.error.clear();
    if (!holding.CurrentText.isEmpty()) {
        holding.services.messages.show(holding.CurrentText);
        return false;
    }
    return PointListsAtWorkFolder(holding);
}

} // namespace tavrin
