#pragma once

#include <QString>

#include <optional>

namespace tavrin {

// The text of a file slot: a path written as folder, backslash, file name. A hand-edited list
// file may hold one without a backslash; such a text is all file name and names no folder.

// Whether the text holds a backslash, and so names a folder.
bool hasFolderPart(const QString& slotText);

// The folder: the text before the last backslash. Nothing when there is no backslash.
std::optional<QString> folderPart(const QString& slotText);

// The file name: the text after the last backslash, or the whole text.
QString fileNamePart(const QString& slotText);

// The file entry the review page lists: a backslash and the file name.
QString fileEntry(const QString& slotText);

// The file entry of a bare file name, as a file list gives it.
QString fileEntryOfName(const QString& fileName);

} // namespace tavrin
