/*
 * Runs the program's command-line requests and turns their outcome into a result for the caller. A
 * start loads first and then runs the button's sequence on what was loaded.
 */
#include "StartFromCommandLine.h"

#include "CommandLineOptions.h"
#include "InstallCampaign.h"
#include "LoadAtStartup.h"
#include "holding/Holding.h"
#include "platform/system/Console.h"

namespace tavrin {

CommandLineStart StartFromCommandLine(Holding& holding, const QString& title)
{
    LoadAtStartup(holding);
    RunStartSequenceFor(holding, title);
    // The sequence leaves its status only when it stayed on the main window.
    return holding.CurrentText.isEmpty() ? CommandLineStart::ProgramEnded
                                         : CommandLineStart::MainWindowNeeded;
}

int answerCommandLine(const CommandLineOptions& options, MessageService& messages)
{
    // A mistake ends with status 2, any other answer with 0, whether console or message showed it.
    const bool mistake = options.request == CommandLineOptions::Request::ShowMistake;
    if (!printToConsole(options.answer, mistake))
        messages.show(options.answer);
    return mistake ? 2 : 0;
}

void WatchedProcessStarter::start(ErrorState& error, const ProgramStart& program)
{
    // A fresh state tells this start's failure from an error the caller's state already held.
    ErrorState ownError;
    m_starter.start(ownError, program);
    if (ownError.isSet())
        error.set(ownError.number(), ownError.description());
    else
        m_gameStarted = true;
}

} // namespace tavrin
