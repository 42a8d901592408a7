#pragma once

#include <QString>

#include <functional>

namespace tavrin {

// A sandbox (a Flatpak'd launcher, a file dialog) hands out a folder of the user's through the
// document portal's own file system, as /run/user/<uid>/doc/<id>/<name>/…. Such a path works
// only while the portal runs and shows nothing of the folders around it (a game folder's Wine
// prefix), so it is taken back to the real folder it stands for.

// Reads the real path the portal notes on a file or folder it exports; empty where there is
// none.
using HostPathReader = std::function<QString(const QString& path)>;

// The portal's note on a path (its extended attribute user.document-portal.host-path), without
// the NUL that some versions end it with; empty where there is none, and off Linux.
QString documentPortalHostPath(const QString& path);

// The real path of a path through the document portal: the note of the path, or of the nearest
// folder above it that the portal exported, followed by the rest of the path, when that real
// path exists. Any other path, and one whose note is missing or unusable, comes back as given.
QString outsideDocumentPortal(const QString& path,
                              const HostPathReader& readHostPath = documentPortalHostPath);

} // namespace tavrin
