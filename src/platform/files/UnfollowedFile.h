#pragma once

#include <QString>

#include <optional>

namespace tavrin {

// Whether the path names a link (a symbolic link, or on Windows a junction or another
// reparse point), not followed.
bool isLinkEntry(const QString& fileSystemPath);

// Whether any of the parts below the folder, from the first to the last, is a link: a path
// that passes through one leads somewhere else than its text says.
bool passesThroughLink(const QString& folderPath, const QStringList& parts);

// The ContentHash of a regular file's bytes, opened without following a link at its name;
// nothing for a link, a folder, a device or a file that cannot be read.
std::optional<quint64> contentHashOfUnlinkedFile(const QString& fileSystemPath);

} // namespace tavrin
