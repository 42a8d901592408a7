#pragma once

#include <QString>
#include <QStringList>

namespace tavrin {

// The Wine prefix a path lies in: the nearest folder, the path itself or one above it, that
// holds the prefix's drive links ("dosdevices"). Empty when there is none.
QString winePrefixOf(const QString& fileSystemPath);

// The drive links of the Wine prefix a game folder lies in, for mapDriveLetters; empty when it
// lies in none.
QString driveLinksFor(const QString& gameFolder);

// How a program is started outside Windows: a Windows program through wine, in the Wine prefix
// its folder lies in; any other program as it is.
struct ProgramLaunch
{
    QString program;
    QStringList arguments;
    QString winePrefix; // for WINEPREFIX; empty leaves the environment's own
    QString refusal;    // why it cannot be started at all; empty when it can be tried
};

// Always a direct start on Windows.
ProgramLaunch programLaunch(const QString& program);

} // namespace tavrin
