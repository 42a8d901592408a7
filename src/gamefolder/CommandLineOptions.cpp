#include "CommandLineOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace tavrin {

CommandLineOptions parseCommandLine(const QStringList& arguments)
{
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
    if (!parser.positionalArguments().isEmpty())
        return mistake(QStringLiteral("Unexpected argument '%1'. A title with spaces is put "
                                      "in quotes.")
                           .arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(startOption)) {
        options.request = CommandLineOptions::Request::StartCampaign;
        options.title = parser.value(startOption);
    }
    return options;
}

} // namespace tavrin
