#pragma once

#include <QString>

namespace tavrin {

// The name under which a folder already holds an entry that differs from the given name only
// by case, where the file system tells case apart: writing to that entry keeps one file where
// the game, reading without regard to case, would see one of two. The exact name wins; when
// nothing matches, the name is returned as given, so that new files keep their usual spelling.
// On Windows the file system ignores case itself, and the name is returned unchanged.
QString existingSpelling(const QString& folderText, const QString& name);

// A folder and the entry of that name in it, as it is spelt there.
QString joinExisting(const QString& folderText, const QString& name);

} // namespace tavrin
