#pragma once

#include <QString>
#include <QStringList>

namespace tavrin {

// What the program was asked to do on its command line.
struct CommandLineOptions
{
    enum class Request {
        NormalStart,   // no option: the splash, then the main window
        StartCampaign, // --start TITLE: install that campaign and start the game
        AddDownload,   // --add PATH, or a path alone: add a campaign from a download
        ShowHelp,      // --help
        ShowVersion,   // --version
        FindGames,     // --find-games: list the game folders found on this machine
        ShowMistake,   // an option the program does not know, a missing value, a stray word
    };

    Request request = Request::NormalStart;
    QString title;    // for StartCampaign
    QString download; // for AddDownload: the path as given
    QString answer;   // the text to show for ShowHelp, ShowVersion and ShowMistake
};

// Where in the program's arguments (its own name first) Tavrin's own options and their values
// stand: --start TITLE, --add PATH, and the same with an equals sign. They are read before the
// toolkit sees the arguments, since the toolkit takes its own options (-reverse, -style) out
// of them, and would take a title that looks like one of them.
QList<int> ownOptionPlaces(const QStringList& arguments);

// Reads the program's arguments, the program's own name first. Also takes --start=TITLE, and
// one argument that holds the option and its quoted title, as some launchers give them. Only
// reads: it neither prints nor ends the program.
CommandLineOptions parseCommandLine(const QStringList& arguments);

} // namespace tavrin
