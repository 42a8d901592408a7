#pragma once

namespace tavrin {

struct Holding;

// Finds the record of the title selected in the names list and fills the review page with it.
// CurrentText is left empty when found, otherwise it holds the message to show.
void FindForReview(Holding& holding);

// The review page's three edits, each saved at once.
void ReviewAddFile(Holding& holding);
void ReviewRemoveFile(Holding& holding);
void ReviewRename(Holding& holding);

} // namespace tavrin
