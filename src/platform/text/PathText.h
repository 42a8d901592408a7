#pragma once

#include <QString>

class QFileDevice;

namespace tavrin {

// The program keeps paths as texts joined with backslashes, the form the list file stores.
// These functions are the only place where such a text meets the file system.

// The path the file system understands for a stored path text. Outside Windows, a text that
// starts with a drive letter ("C:\\Games") is read through the drive links set by
// mapDriveLetters, where there are some.
QString toFileSystemPath(const QString& pathText);

// Outside Windows: the folder of a Wine prefix's drive links (its "dosdevices", holding "c:"
// and the like), through which toFileSystemPath reads drive letters from now on; empty for
// none. A list file written by the Windows program under Wine holds such paths, and toPathText
// names paths so from then on. Does nothing on Windows.
void mapDriveLetters(const QString& driveLinks);

// The stored form of a path that the file system (or Qt) gave. Outside Windows, where drive
// links are set, a path one of them leads to is named by its drive letter, as the Windows
// program names it.
QString toPathText(const QString& fileSystemPath);

// A folder and a name in it: folder, backslash, name.
QString joinPath(const QString& folderText, const QString& name);

// Whether anything (a file, a folder, a link, even a broken one, a pipe or a device) has this
// name.
bool pathExists(const QString& pathText);

// A regular file, reached through links: not a folder, device, pipe or socket.
bool isRegularFile(const QString& pathText);

// The same of a file already open, asked of its handle, so that what was opened is what counts.
bool isRegularFile(QFileDevice& file);

bool isFolder(const QString& pathText);

// A symbolic link (or, on Windows, a junction), not followed.
bool isLink(const QString& pathText);

// Whether the file, with every link resolved, lies directly in the folder. A name that
// does not exist yet lies where its folder is.
bool liesDirectlyIn(const QString& pathText, const QString& folderText);

// Whether Windows opens a device rather than a file for this name, whatever its extension and
// case: CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM0 to COM9 and LPT0 to LPT9, with the superscript
// digits 1, 2 and 3 too ("COM\u00b9"). Spaces before the first dot do not make another name.
bool isWindowsDeviceName(const QString& name);

// False where a folder path cannot be written as a stored path text and read back the same:
// outside Windows, a backslash in a name would be read as a separator.
bool canBeStored(const QString& fileSystemPath);

} // namespace tavrin
