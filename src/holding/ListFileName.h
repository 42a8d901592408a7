#pragma once

#include <QtGlobal>

namespace tavrin {

// The list of campaigns, in the game folder.
inline constexpr char listFileName[] = "Tavrin.txt";

// The longest item the program writes: the longest path Windows allows. A longer one is a hand
// edit, and a title typed that long is refused.
inline constexpr qsizetype longestListFileItem = 32767;

} // namespace tavrin
