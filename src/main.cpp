#include "download/RecoverUnfinishedChanges.h"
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
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

using namespace tavrin;

int main(int argc, char* argv[])
{
    prepareToolkit();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVRIN_VERSION));
    QtMessageBox messages;
    const CommandLineOptions options = parseCommandLine(QCoreApplication::arguments());
    using Request = CommandLineOptions::Request;
    if (options.request != Request::NormalStart && options.request != Request::StartCampaign &&
        options.request != Request::AddDownload)
        return answerCommandLine(options, messages);
    // Named from where the program was started, before it moves to the game folder.
    const QString download = options.request == Request::AddDownload
                                 ? QFileInfo(options.download).absoluteFilePath()
                                 : QString();

    QtProcessStarter gameStarter;
    WatchedProcessStarter processStarter(gameStarter);
    QtProgramEnd programEnd;
    QtCurrentDirectory currentDirectory;
    settleGameFolder(currentDirectory);
    FolderLock claim;
    if (!claimGameFolder(claim, messages, QDir::currentPath()))
        return 1; // another copy works on this folder: nothing was done here

    Holding holding{Services{messages, processStarter, programEnd, currentDirectory}};
    holding.beforeListFileRead = RecoverUnfinishedChanges;

    // The program ends by Exit or by the start sequence, never by a last window closing.
    ProgramWindows windows(holding);

    if (options.request == Request::AddDownload) {
        // No splash: the main window, then the add, with its title picked.
        LoadAtStartup(holding);
        windows.flows.showMain();
        QTimer::singleShot(0, windows.main(), [&windows, download] {
            if (Form1* main = windows.main())
                main->addFromDownload(download);
        });
        return app.exec();
    }

    if (options.request == Request::StartCampaign) {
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
