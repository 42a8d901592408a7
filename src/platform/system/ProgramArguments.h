#pragma once

#include <QStringList>

namespace tavrin {

// The program's arguments as it was given them, its own name first, before the toolkit takes
// any out: on Windows from the command line itself, since argv holds them in the ANSI code
// page, which may lose characters; elsewhere from argv.
QStringList programArguments(int argc, char** argv);

} // namespace tavrin
