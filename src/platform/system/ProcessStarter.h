#pragma once

#include <QString>
#include <QStringList>

namespace tavrin {

class ErrorState;

// What runs a Windows program outside Windows: the system's wine, a launcher's own wine build,
// or Steam's Proton ("proton run"), each in its prefix.
struct WineRunner
{
    enum class Kind { System, WineBinary, Proton };
    Kind kind = Kind::System;
    QString binary; // the wine binary, or the proton script; empty for the system's wine
    QString prefix; // WINEPREFIX; for Proton the compatibility data folder; empty: the game's own
    QString steamFolder;  // for Proton: the Steam client's folder
    QString dllOverrides; // the launcher's, before the player's own; empty for none
    QString launcher;     // who set it up, to name in messages ("Lutris"); empty for none
};

// What to start, and how.
struct ProgramStart
{
    QString programText;
    QStringList arguments;
    // The folder the program starts in, as a stored path; empty for the program's current
    // directory.
    QString workingFolderText;
    int windowStyle = 1;
    WineRunner wine;
};

// Starts an executable and returns at once. Fails, setting the error state, when it cannot be
// started.
class ProcessStarter
{
public:
    virtual ~ProcessStarter() = default;
    virtual void start(ErrorState& error, const ProgramStart& program) = 0;
};

// Starts real processes. On Windows the window style is passed to the new process
// (0 starts it hidden). Elsewhere a Windows program is started through wine (programLaunch).
class QtProcessStarter : public ProcessStarter
{
public:
    void start(ErrorState& error, const ProgramStart& program) override;
};

} // namespace tavrin
