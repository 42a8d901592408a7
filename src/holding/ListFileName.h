#pragma once

namespace tavrin {

// The list of campaigns, in the game folder.
inline constexpr char listFileName[] = "Tavrin.txt";

} // namespace tavrin
