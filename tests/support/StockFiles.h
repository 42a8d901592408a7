#pragma once

#include <QStringList>

namespace tavrin::test {

// The game's six stock files, in the order the start-up load restores them. Written out here
// rather than taken from the program, so that a wrong list in the program fails the tests.
inline const QStringList stockFiles{"Equip97.eqp", "Equip97.txt", "Gui97.txt",
                                    "Misc.txt",    "Panzer2.dat", "Names.txt"};

} // namespace tavrin::test
