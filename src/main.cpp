#include "gamefolder/GameFolderClaim.h"
#include "gamefolder/LoadAtStartup.h"
#include "gamefolder/StartFromCommandLine.h"
#include "holding/Holding.h"
#include "platform/CurrentDirectory.h"
#include "platform/FolderLock.h"
#include "platform/ProcessStarter.h"
#include "platform/ToolkitSetup.h"
#include "platform/qt/QtServices.h"
#include "screens/ProgramWindows.h"
#include "screens/frmSplash.h"

#include <QApplication>
#include <QDir>
#include <QPointer>

using namespace tavrin;

int main(int argc, char* argv[])
{
    prepareToolkit();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVRIN_VERSION));
    QtMessageBox messages;
    const CommandLineOptions options = parseCommandLine(QCoreApplication::arguments());
    if (options.request != CommandLineOptions::Request::NormalStart &&
        options.request != CommandLineOptions::Request::StartCampaign)
        return answerCommandLine(options, messages);

    QtProcessStarter gameStarter;
    WatchedProcessStarter processStarter(gameStarter);
    QtProgramEnd programEnd;
    QtCurrentDirectory currentDirectory;
    settleGameFolder(currentDirectory);
    FolderLock claim;
    if (!claimGameFolder(claim, messages, QDir::currentPath()))
        return 1; // another copy works on this folder: nothing was done here

    Holding holding{Services{messages, processStarter, programEnd, currentDirectory}};

    // The program ends by Exit or by the start sequence, never by a last window closing.
    ProgramWindows windows(holding);

    if (options.request == CommandLineOptions::Request::StartCampaign) {
        // No splash; the main window only when the campaign cannot be started.
        if (StartFromCommandLine(holding, options.title) == CommandLineStart::MainWindowNeeded) {
            windows.flows.showMain();
            app.exec();
        }
        return processStarter.gameStarted() ? 0 : 1;
    }

    QPointer<frmSplash> splash = new frmSplash(holding, windows.flows);
    const int result = app.exec();
    delete splash;
    return result;
}
