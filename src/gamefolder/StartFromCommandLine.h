#pragma once

#include "CommandLineOptions.h"

#include "platform/system/ProcessStarter.h"

namespace tavrin {

class MessageService;
struct Holding;

// How a start from the command line ended.
enum class CommandLineStart {
    ProgramEnded,     // the campaign was installed and the game started, or tried: the end
    MainWindowNeeded, // the start button would have stayed on the main window: show it
};

// tavrin --start TITLE: the start-up load, then the start button's sequence for the campaign with
// exactly that title, without the splash or the main window. The windows exist hidden, so that
// the load can fill them and the main window can be shown when it is needed. Whether the game
// started is told by the process starter (WatchedProcessStarter).
CommandLineStart StartFromCommandLine(Holding& holding, const QString& title);

// Answers --help, --version or a mistake on the command line: on the console when there is one
// to read it, otherwise in a message. Returns the program's exit status.
int answerCommandLine(const CommandLineOptions& options, MessageService& messages);

// Passes every start on to another starter and remembers whether one succeeded, so that the
// program's exit status can tell whether the game was started.
class WatchedProcessStarter : public ProcessStarter
{
public:
    explicit WatchedProcessStarter(ProcessStarter& starter) : m_starter(starter) {}
    void start(ErrorState& error, const ProgramStart& program) override;
    bool gameStarted() const { return m_gameStarted; }

private:
    ProcessStarter& m_starter;
    bool m_gameStarted = false;
};

} // namespace tavrin
