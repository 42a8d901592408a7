#pragma once

#include <QString>

namespace tavrin {

// Whether what the program prints can be read by someone: a console, or output that its
// starter catches (a pipe or a file). A Windows program of the window kind has neither when it
// is started from the desktop, and a program may be started with its output closed.
bool hasConsole();

// Prints the text and a line break: to the standard output, or to the standard error output
// for a mistake.
void printToConsole(const QString& text, bool mistake);

} // namespace tavrin
