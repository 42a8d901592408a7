#pragma once

#include <QString>
#include <QStringList>

namespace tavrin::test {

// A Windows shell link read back through the shell's own link object, as the desktop reads it
// when the link is opened.
struct ShellLink
{
    bool read = false;
    QString program;
    QString arguments; // as stored: one command line
    QString workingFolder;
    QString iconFile;
};

ShellLink readShellLink(const QString& file);

// A command line split into its words by the rules the C runtime and the shell use.
QStringList windowsCommandLineWords(const QString& commandLine);

} // namespace tavrin::test
