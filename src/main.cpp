#include "gamefolder/GameFolderClaim.h"
#include "gamefolder/GameFolderSearch.h"
#include "gamefolder/LoadAtStartup.h"
#include "gamefolder/StartFromCommandLine.h"
#include "holding/Holding.h"
#include "platform/CurrentDirectory.h"
#include "platform/FolderLock.h"
#include "platform/ProcessStarter.h"
#include "platform/ProgramArguments.h"
#include "platform/ToolkitSetup.h"
#include "platform/qt/QtServices.h"
#include "screens/ProgramWindows.h"
#include "screens/frmSplash.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <vector>

using namespace tavrin;

int main(int argc, char* argv[])
{
    prepareToolkit();
    // Tavrin's own options first: the toolkit sees only the rest, and takes its own from them.
    const QStringList given = programArguments(argc, argv);
    const QList<int> ownPlaces = ownOptionPlaces(given);
    std::vector<char*> toolkitArgv;
    for (int i = 0; i < argc; ++i) {
        if (!ownPlaces.contains(i))
            toolkitArgv.push_back(argv[i]);
    }
    int toolkitArgc = int(toolkitArgv.size());
    toolkitArgv.push_back(nullptr);
    QApplication app(toolkitArgc, toolkitArgv.data());
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVRIN_VERSION));
    QtMessageBox messages;
    QStringList arguments = given.mid(0, 1);
    for (int place : ownPlaces)
        arguments.append(given.at(place));
    const CommandLineOptions options =
        parseCommandLine(arguments + QCoreApplication::arguments().mid(1));
    using Request = CommandLineOptions::Request;
    if (options.request == Request::FindGames) {
        CommandLineOptions listing = options;
        listing.answer = gameFoldersListing(findGameFolders(searchPlacesOfThisProgram()));
        return answerCommandLine(listing, messages);
    }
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
    holding.gameFolderLocked = claim.held();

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
