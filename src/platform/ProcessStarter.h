#pragma once

#include <QString>
#include <QStringList>

namespace tavrin {

class ErrorState;

// What to start, and how.
struct ProgramStart
{
    QString programText;
    QStringList arguments;
    // The folder the program starts in, as a stored path; empty for the program's current
    // directory.
    QString workingFolderText;
    int windowStyle = 1;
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
