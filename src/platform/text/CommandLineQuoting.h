#pragma once

#include <QString>
#include <QStringList>

namespace tavrin {

// The command of a desktop entry's Exec key, as it is written after "Exec=": each word quoted and
// escaped for the Exec key, every % doubled, then escaped as a string value of a desktop entry.
QString desktopExecValue(const QStringList& command);

// A text as a string value of a desktop entry (Name, Path, Icon): backslashes and line breaks
// escaped, and spaces at either end kept.
QString desktopStringValue(const QString& text);

// Arguments joined into a Windows command line that the C runtime and CommandLineToArgvW split
// back into the same arguments.
QString windowsCommandLine(const QStringList& arguments);

// A Windows command line (without the program) split into its arguments as the C runtime splits
// it: spaces and tabs part arguments outside double quotes; backslashes count only before a
// double quote, where each pair gives one backslash and an odd one makes the quote a character.
QStringList windowsCommandLineArguments(const QString& commandLine);

} // namespace tavrin
