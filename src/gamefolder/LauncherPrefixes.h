#pragma once

#include "platform/files/DocumentPortal.h"
#include "platform/system/ProcessStarter.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tavrin {

// A Wine prefix that a Linux game launcher keeps, read from the launcher's own settings: where
// its drive C lies, the game folders the launcher names in it, and how the launcher runs
// Windows programs there.
struct LauncherPrefix
{
    QString where;           // the launcher and its name for the game or bottle: "Lutris (pg2)"
    QString prefix;          // the folder that holds drive_c
    QStringList gameFolders; // game folders the settings name outright, if any
    WineRunner runner;
};

// The prefixes of Heroic, Lutris, Bottles (also as Flatpaks) and Steam's compatibility data
// below the home folder, then $WINEPREFIX and ~/.wine. Settings that cannot be read are passed
// over. A prefix or game folder named through the document portal is taken as the real folder
// it stands for (DocumentPortal.h). Outside Windows only; empty on Windows.
QList<LauncherPrefix> launcherPrefixes(const QString& homeFolder, const QString& winePrefixVariable,
                                       const HostPathReader& readHostPath = documentPortalHostPath);

} // namespace tavrin
