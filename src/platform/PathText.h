#pragma once

#include <QString>

namespace tavrin {

// The program keeps paths as texts joined with backslashes, the form the list file stores.
// These two functions are the only place where such a text meets the file system.

// The path the file system understands for a stored path text.
QString toFileSystemPath(const QString& pathText);

// The stored form of a path that the file system (or Qt) gave.
QString toPathText(const QString& fileSystemPath);

} // namespace tavrin
