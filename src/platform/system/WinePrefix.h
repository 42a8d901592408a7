#pragma once

#include "platform/system/ProcessStarter.h"

#include <QList>
#include <QPair>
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
    // Variables to set for it (WINEPREFIX, WINEDLLOVERRIDES), over the program's own.
    QList<QPair<QString, QString>> environment;
    QString refusal; // why it cannot be started at all; empty when it can be tried
};

// The variable that asks for a Windows game to be started in a virtual desktop of its own
// under Wine: its size ("640x480"), or any other text for 640 by 480.
inline constexpr char wineDesktopVariable[] = "TAVRIN_WINE_DESKTOP";

// Always a direct start on Windows. Under Wine, a DirectDraw wrapper beside the program
// (ddraw.dll) is used in place of Wine's own, which it otherwise ignores.
// With a runner of a launcher, through that launcher's wine or Proton, falling back on the
// system's wine where its binary is gone.
ProgramLaunch programLaunch(const QString& program, const QStringList& arguments = {},
                            const WineRunner& runner = {});

} // namespace tavrin
