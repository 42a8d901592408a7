#include "download/RecoverUnfinishedChanges.h"
#include "gamefolder/GameFolderClaim.h"
#include "gamefolder/GameFolderMemory.h"
#include "gamefolder/GameFolderSearch.h"
#include "gamefolder/GameLaunch.h"
#include "gamefolder/LoadAtStartup.h"
#include "gamefolder/StartFromCommandLine.h"
#include "holding/Holding.h"
#include "holding/Texts.h"
#include "platform/files/CurrentDirectory.h"
#include "platform/files/FolderLock.h"
#include "platform/qt/QtServices.h"
#include "platform/system/DownloadHandOff.h"
#include "platform/system/ProcessStarter.h"
#include "platform/system/ProgramArguments.h"
#include "platform/system/ToolkitSetup.h"
#include "platform/text/PathText.h"
#include "screens/DownloadQueue.h"
#include "screens/GameFolderPage.h"
#include "screens/ProgramWindows.h"
#include "screens/frmSplash.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <vector>

using namespace tavrin;

int main(int argc, char* argv[])
{
    // Tavrin's own options first: the toolkit sees only the rest, and takes its own from them.
    const QStringList given = programArguments(argc, argv);
    using Request = CommandLineOptions::Request;
    const Request asked = parseCommandLine(given).request;
    prepareToolkit(asked == Request::ShowHelp || asked == Request::ShowVersion ||
                   asked == Request::FindGames);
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
    if (options.request == Request::ShowHelp) {
        // In a game folder, what Start runs there: the store's task may name another program.
        CommandLineOptions help = options;
        const QString folder = toPathText(QDir::currentPath());
        if (!findGameProgram(folder).isEmpty()) {
            const ProgramStart start = gameStart(folder);
            help.answer +=
                QStringLiteral("\n") +
                Texts::gameStartInUse(
                    QDir::toNativeSeparators(toFileSystemPath(start.programText)), start.arguments,
                    QDir::toNativeSeparators(toFileSystemPath(start.workingFolderText)));
        }
        return answerCommandLine(help, messages);
    }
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
    const GameFolderSearch search = settleGameFolder(currentDirectory);
    if (!search.found) {
        // Started from a menu: the game folder picked before, or one a launcher keeps.
        GameFolderMemory memory;
        const GameSearchPlaces places = searchPlacesOfThisProgram();
        const QString chosen = chooseGameFolder(messages, memory, places);
        if (chosen.isEmpty() || !currentDirectory.change(toPathText(chosen))) {
            // Not in a game folder: no lock and no list file are written in a folder of the
            // user's. A pick the player cancelled needs no message.
            if (findGameFolders(places).isEmpty())
                messages.show(noGameFolderFound(search, places));
            return 1;
        }
    }
    const QString gameFolder = QDir::currentPath();
    FolderLock claim;
    if (options.request == Request::AddDownload) {
        // "Open with" while a copy runs: that copy adds it.
        const DownloadClaim claimed =
            claimGameFolderForDownload(claim, messages, gameFolder, download, [&] {
                return handDownloadOver(gameFolder, download) == HandOff::Taken;
            });
        if (claimed != DownloadClaim::Claimed)
            return claimed == DownloadClaim::HandedOver ? 0 : 1;
    } else if (!claimGameFolder(claim, messages, gameFolder)) {
        return 1; // another copy works on this folder: nothing was done here
    }

    Holding holding{Services{messages, processStarter, programEnd, currentDirectory}};
    holding.gameFolderLocked = claim.held();
    holding.beforeListFileRead = RecoverUnfinishedChanges;

    // The program ends by Exit or by the start sequence, never by a last window closing.
    ProgramWindows windows(holding);
    // Downloads that copies started later hand over; added once the main window is free.
    DownloadHandOffServer handOff([&windows](const QString& handed) {
        Form1* main = windows.main();
        if (!main)
            return false; // the program is ending
        main->queueDownload(handed);
        bringProgramForward(main);
        return true;
    });

    if (options.request == Request::AddDownload) {
        // No splash: the main window, then the add, with its title picked.
        LoadAtStartup(holding);
        windows.flows.showMain();
        if (Form1* main = windows.main())
            main->queueDownload(download);
        handOff.listen(gameFolder);
        return app.exec();
    }

    if (options.request == Request::StartCampaign) {
        // No splash; the main window only when the campaign cannot be started.
        if (StartFromCommandLine(holding, options.title) == CommandLineStart::MainWindowNeeded) {
            windows.flows.showMain();
            handOff.listen(gameFolder);
            app.exec();
        }
        return processStarter.gameStarted() ? 0 : 1;
    }

    QPointer<frmSplash> splash = new frmSplash(holding, windows.flows);
    handOff.listen(gameFolder);
    const int result = app.exec();
    delete splash;
    return result;
}
