#pragma once

namespace tavrin {

struct Holding;

// The Review button's work before the pages open: looks up the selected title for review and
// points both file lists and both folder labels at the reviewed record's folder. Returns false,
// after telling the user why, when the review page must not open.
bool StartReview(Holding& holding);

} // namespace tavrin
