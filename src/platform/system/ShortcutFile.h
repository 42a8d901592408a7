#pragma once

#include <QString>
#include <QStringList>

namespace tavrin {

// What a shortcut starts. Paths are as the file system gives them.
struct ShortcutRequest
{
    QString title;         // the name people see
    QString program;       // the program the shortcut runs
    QStringList arguments; // its arguments, each passed on unchanged
    QString workingFolder; // where it runs
    QString gameProgram;   // the game, whose icon the shortcut shows where one can be read
};

struct ShortcutOutcome
{
    bool made = false;
    QString file;    // the shortcut made, or the one that could not be made
    QString failure; // why not, when it was not made
};

// A file name after the title: the characters that a file system refuses (on Windows, or on
// any other system) replaced by "_", no dot or space at the end, never a device name of Windows.
QString shortcutFileName(const QString& title);

// Makes the shortcut: on Windows a shell link on the user's desktop, elsewhere a desktop entry
// in the user's applications folder, where desktops list programs in their menus.
ShortcutOutcome writeShortcut(const ShortcutRequest& request);

} // namespace tavrin
