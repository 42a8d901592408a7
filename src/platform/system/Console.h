#pragma once

#include <QString>

namespace tavrin {

// Prints the text and a line break where whoever started the program can read it: the standard
// output (the standard error output for a mistake) when it leads somewhere, a console, a pipe or
// a file. A Windows program of the window kind has no console of its own: started from one (cmd,
// PowerShell), it writes to the console of the program that started it. Returns false, having
// printed nothing, where nobody could read it: started from the desktop, or with its output
// closed.
bool printToConsole(const QString& text, bool mistake);

} // namespace tavrin
