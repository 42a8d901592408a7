#pragma once

#include <QString>
#include <QStringList>

namespace tavrin {

class ErrorState;

// The names of the files in a folder (every file the platform's file dialogs show by default, no
// pattern; never a device, pipe or socket, nor one of Tavrin's own), in the order people expect.
// A folder that does not exist or cannot be read sets the error state and returns false.
bool listFolderFiles(ErrorState& error, const QString& folderText, QStringList& names);

// The names of the subfolders of a folder that the platform shows by default, Tavrin's own left
// out, in the order people expect.
QStringList listSubfolders(const QString& folderText);

} // namespace tavrin
