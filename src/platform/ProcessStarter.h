#pragma once

#include <QString>

namespace tavrin {

class ErrorState;

// Starts an executable with no arguments and returns at once; the process inherits the
// program's current directory. Fails, setting the error state, when it cannot be started.
class ProcessStarter
{
public:
    virtual ~ProcessStarter() = default;
    virtual void start(ErrorState& error, const QString& programText, int windowStyle) = 0;
};

// Starts real processes. On Windows the window style is passed to the new process
// (0 starts it hidden). Elsewhere a Windows program is started through wine (programLaunch).
class QtProcessStarter : public ProcessStarter
{
public:
    void start(ErrorState& error, const QString& programText, int windowStyle) override;
};

} // namespace tavrin
