#include "CommandLineOptions.h"

#include "holding/Texts.h"
#include "platform/text/CommandLineQuoting.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace tavrin {

namespace {

const QString startOptionName = QStringLiteral("--start");

bool isStartWord(const QString& word)
{
    return word == startOptionName || word.startsWith(startOptionName + QLatin1Char('='));
}

// Some launchers hand the arguments of a shortcut over as one argument that holds them all:
// Wine's menu builder does so with the arguments of a Windows shortcut ("--start" "TITLE").
// Such an argument, one that starts with a quote or with --start and a space, is split as
// Windows splits a command line; any other argument is taken as it is.
QStringList unfolded(const QStringList& arguments)
{
    if (arguments.size() != 2)
        return arguments;
    const QString whole = arguments.at(1).trimmed();
    const bool startThenSpace = whole.startsWith(startOptionName) &&
                                whole.size() > startOptionName.size() &&
                                whole.at(startOptionName.size()).isSpace();
    if (!whole.startsWith(QLatin1Char('"')) && !startThenSpace)
        return arguments;
    const QStringList words = windowsCommandLineArguments(whole);
    if (words.isEmpty() || !isStartWord(words.first()))
        return arguments;
    return QStringList{arguments.first()} + words;
}

} // namespace

QList<int> ownOptionPlaces(const QStringList& arguments)
{
    // As the option parser reads them: an option that takes a value takes the next argument,
    // whatever it is, and "--" ends the options.
    QList<int> places;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& word = arguments.at(i);
        if (word == QLatin1String("--"))
            break;
        const bool start = word == startOptionName;
        if (start || word == QLatin1String("--add")) {
            places.append(i);
            if (i + 1 < arguments.size())
                places.append(++i);
        } else if (isStartWord(word) || word.startsWith(QLatin1String("--add="))) {
            places.append(i);
        }
    }
    return places;
}

CommandLineOptions parseCommandLine(const QStringList& givenArguments)
{
    const QStringList arguments = unfolded(givenArguments);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Manages custom campaigns for Panzer General II. Started with no option, "
                       "it shows its windows; it must be started in the game folder, or kept "
                       "beside the game."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption startOption(
        QStringLiteral("start"),
        QStringLiteral("Install the campaign with this exact title, start the game and end."),
        QStringLiteral("title"));
    parser.addOption(startOption);
    const QCommandLineOption addOption(
        QStringLiteral("add"),
        QStringLiteral("Add a campaign from a download (a ") + Texts::archiveEndingsInWords() +
            QStringLiteral(" file, or a folder), then show the main window with it picked. A "
                           "path given alone does the same."),
        QStringLiteral("path"));
    parser.addOption(addOption);
    const QCommandLineOption findGamesOption(
        QStringLiteral("find-games"),
        QStringLiteral("List the game folders found here, beside Tavrin and in the Wine prefixes "
                       "of Wine, Heroic, Lutris, Bottles and Steam, each with where it was "
                       "found."));
    parser.addOption(findGamesOption);
    parser.addPositionalArgument(QStringLiteral("path"),
                                 QStringLiteral("A download to add, as with --add."),
                                 QStringLiteral("[path]"));

    CommandLineOptions options;
    auto mistake = [&](const QString& description) {
        options.request = CommandLineOptions::Request::ShowMistake;
        options.answer = description + QStringLiteral("\n\n") + parser.helpText();
        return options;
    };

    if (!parser.parse(arguments))
        return mistake(parser.errorText());
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        options.request = CommandLineOptions::Request::ShowHelp;
        options.answer = parser.helpText();
        return options;
    }
    if (parser.isSet(versionOption)) {
        options.request = CommandLineOptions::Request::ShowVersion;
        options.answer = QCoreApplication::applicationName() + QLatin1Char(' ') +
                         QCoreApplication::applicationVersion();
        return options;
    }
    if (parser.isSet(findGamesOption)) {
        options.request = CommandLineOptions::Request::FindGames;
        return options;
    }
    const QStringList positional = parser.positionalArguments();
    const bool startSet = parser.isSet(startOption);
    const bool addSet = parser.isSet(addOption);
    if (startSet && addSet)
        return mistake(QStringLiteral("Use --start or --add, not both."));
    // A path alone is what "Open with" and a drop on the program give. No path starts with a
    // quote: such an argument is a launcher's folded arguments that hold no --start.
    if (positional.size() == 1 && !startSet && !addSet &&
        !positional.constFirst().startsWith(QLatin1Char('"'))) {
        options.request = CommandLineOptions::Request::AddDownload;
        options.download = positional.constFirst();
        return options;
    }
    if (!positional.isEmpty())
        return mistake(
            QStringLiteral("Unexpected argument '%1'. A title with spaces is put "
                           "in quotes.")
                .arg(positional.at(positional.size() > 1 && !startSet && !addSet ? 1 : 0)));
    if (addSet) {
        options.request = CommandLineOptions::Request::AddDownload;
        options.download = parser.value(addOption);
        return options;
    }
    if (startSet) {
        options.request = CommandLineOptions::Request::StartCampaign;
        options.title = parser.value(startOption);
    }
    return options;
}

} // namespace tavrin
