#pragma once

namespace tavrin {

struct Holding;

// Adds the title of every record, the pending one last, to the names list.
void FillNamesList(Holding& holding);

} // namespace tavrin
