/*
 * Feeds argument lists to parseCommandLine and checks the request, title, download and answer that
 * come back, then checks which argument places ownOptionPlaces reports. The tests come in pairs: a
 * slot ending in _data fills a table, and Qt Test runs the slot of the same name once per row,
 * fetching the columns by name. The rows leave out the program's name, which the test slots put in
 * front before the call.
 */
#include "support/TestMain.h"

#include "gamefolder/CommandLineOptions.h"

#include <QCoreApplication>
#include <QTest>

using namespace tavrin;
using Request = CommandLineOptions::Request;

// Lets the enum be a column type in the test tables; the macro specialises a template of Qt, so it
// has to stay outside any namespace.
Q_DECLARE_METATYPE(Request)

class CommandLineOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void argumentsAreRead_data()
    {
        QTest::addColumn<QStringList>("arguments"); // after the program's name
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("answerHolds");

        QTest::newRow("no option") << QStringList{} << Request::NormalStart << ""
                                   << "";
        QTest::newRow("title with a comma")
            << QStringList{"--start", "Adler, 1940"} << Request::StartCampaign << "Adler, 1940"
            << "";
        QTest::newRow("title with spaces at the ends and inside")
            << QStringList{"--start", "  Fall  Gelb "} << Request::StartCampaign << "  Fall  Gelb "
            << "";
        QTest::newRow("value after an equals sign")
            << QStringList{"--start=Zestorer"} << Request::StartCampaign << "Zestorer"
            << "";
        QTest::newRow("code-page characters") << QStringList{"--start", "Übermäßig – Ærø €"}
                                              << Request::StartCampaign << "Übermäßig – Ærø €"
                                              << "";
        QTest::newRow("quotes, backslash, percent and dollar")
            << QStringList{"--start", R"(The "Big" \ 100% $HOME)"} << Request::StartCampaign
            << R"(The "Big" \ 100% $HOME)"
            << "";
        // The argument after --start is its value whatever it looks like, so this is a start and
        // not a request for help.
        QTest::newRow("title that looks like an option")
            << QStringList{"--start", "--help"} << Request::StartCampaign << "--help"
            << "";
        // The title is empty here and in the mistake rows as well; only the request tells an empty
        // title from a value left out.
        QTest::newRow("empty title, as the empty entry")
            << QStringList{"--start", ""} << Request::StartCampaign << ""
            << "";
        // A shortcut's arguments handed over as one argument, as Wine's menu builder and some
        // other launchers hand them over.
        QTest::newRow("one argument: quoted option and quoted title")
            << QStringList{R"("--start" "Zestorer v2")"} << Request::StartCampaign << "Zestorer v2"
            << "";
        QTest::newRow("one argument: option and quoted title")
            << QStringList{R"(--start "Adler, 1940")"} << Request::StartCampaign << "Adler, 1940"
            << "";
        QTest::newRow("one argument: quoted option with its value")
            << QStringList{R"("--start=Fall Gelb")"} << Request::StartCampaign << "Fall Gelb"
            << "";
        QTest::newRow("one argument: backslashes and an escaped quote")
            << QStringList{"\"--start\" \"\\\\back\\\\ \\\"Big\\\" end\\\\\""}
            << Request::StartCampaign << "\\\\back\\\\ \"Big\" end\\"
            << "";
        // Here the quotes come after the equals sign and not around the whole argument, so it is
        // not split and they belong to the title.
        QTest::newRow("value after an equals sign, with spaces and quotes, taken as it is")
            << QStringList{R"(--start=Fall "Gelb" 1940)"} << Request::StartCampaign
            << R"(Fall "Gelb" 1940)"
            << "";
        QTest::newRow("one quoted argument without the option")
            << QStringList{R"("Zestorer v2")"} << Request::ShowMistake << ""
            << "Unexpected argument '\"Zestorer v2\"'.";
        QTest::newRow("help") << QStringList{"--help"} << Request::ShowHelp << ""
                              << "--start <title>";
        QTest::newRow("short help") << QStringList{"-h"} << Request::ShowHelp << ""
                                    << "--start <title>";
        // Help wins over a complete start, and the title read beside it is not handed back.
        QTest::newRow("help beside a start")
            << QStringList{"--start", "Zestorer", "--help"} << Request::ShowHelp << ""
            << "--start <title>";
        QTest::newRow("version") << QStringList{"--version"} << Request::ShowVersion << ""
                                 << "9.8.7";
        QTest::newRow("unknown option")
            << QStringList{"--begin", "Zestorer"} << Request::ShowMistake << ""
            << "Unknown option 'begin'.";
        QTest::newRow("missing value") << QStringList{"--start"} << Request::ShowMistake << ""
                                       << "Missing value after '--start'.";
        // Gelb is left over after Fall has been taken as the value; the title comes back empty,
        // not as Fall.
        QTest::newRow("title left unquoted")
            << QStringList{"--start", "Fall", "Gelb"} << Request::ShowMistake << ""
            << "Unexpected argument 'Gelb'.";
    }

    void argumentsAreRead()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Request, request);
        QFETCH(QString, title);
        QFETCH(QString, answerHolds);
        QCoreApplication::setApplicationVersion("9.8.7");

        const CommandLineOptions options =
            parseCommandLine(QStringList{QStringLiteral("tavrin")} + arguments);
        QCOMPARE(options.request, request);
        QCOMPARE(options.title, title);
        // Every string contains the empty one, so without this branch a row that expects no answer
        // would pass with any answer.
        if (answerHolds.isEmpty())
            QCOMPARE(options.answer, QString());
        else
            QVERIFY2(options.answer.contains(answerHolds), qPrintable(options.answer));
        if (request == Request::ShowMistake) // a mistake also says how to use the program
            QVERIFY(options.answer.contains("--start <title>"));
    }

    void downloadsAreRead_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("download");

        QTest::newRow("--add") << QStringList{"--add", "Fall Gelb.zip"} << Request::AddDownload
                               << "Fall Gelb.zip";
        QTest::newRow("a path alone, as Open with gives it")
            << QStringList{"C:\\Downloads\\Fall Gelb.7z"} << Request::AddDownload
            << "C:\\Downloads\\Fall Gelb.7z";
        // Adding and starting exclude each other, and the download is empty after the mistake
        // although --add had a value.
        QTest::newRow("--add with --start")
            << QStringList{"--add", "a.zip", "--start", "X"} << Request::ShowMistake << "";
        QTest::newRow("two paths") << QStringList{"a.zip", "b.zip"} << Request::ShowMistake << "";
        QTest::newRow("--add with a path besides")
            << QStringList{"--add", "a.zip", "b.zip"} << Request::ShowMistake << "";
    }

    void downloadsAreRead()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Request, request);
        QFETCH(QString, download);
        const CommandLineOptions options =
            parseCommandLine(QStringList{QStringLiteral("tavrin")} + arguments);
        QCOMPARE(options.request, request);
        QCOMPARE(options.download, download);
    }

    // What is read before the toolkit takes its own options out of the arguments.
    void ownOptionsAreFoundBeforeTheToolkitSeesThem_data()
    {
        QTest::addColumn<QStringList>("arguments"); // after the program's name
        // Places count from the program's name at 0, so the first argument of a row is at 1.
        QTest::addColumn<QList<int>>("places");

        QTest::newRow("a title that is a toolkit option")
            << QStringList{"--start", "-reverse"} << QList<int>{1, 2};
        // With tavrin at 0, --add is at 3 and its value -reverse at 4; -style, Fusion and
        // -widgetcount at 1, 2 and 5 are left to the toolkit.
        QTest::newRow("toolkit options around a download")
            << QStringList{"-style", "Fusion", "--add", "-reverse", "-widgetcount"}
            << QList<int>{3, 4};
        // Option and value share one argument, so only place 1 is listed; the -reverse at 2 is the
        // toolkit's.
        QTest::newRow("a value after an equals sign, a toolkit option after it")
            << QStringList{"--start=-reverse", "-reverse"} << QList<int>{1};
        // --start at 1 takes --add at 2 as its title, so x.zip at 3 is not the value of an option
        // and is not listed.
        QTest::newRow("an option that takes the next option as its value")
            << QStringList{"--start", "--add", "x.zip"} << QList<int>{1, 2};
        // With nothing after it, only the option's own place is listed, not a place 3 past the
        // end.
        QTest::newRow("a missing value") << QStringList{"-reverse", "--start"} << QList<int>{2};
        QTest::newRow("after --, no option") << QStringList{"--", "--start", "X"} << QList<int>{};
        QTest::newRow("none") << QStringList{"-reverse", "Fall Gelb.zip"} << QList<int>{};
    }

    void ownOptionsAreFoundBeforeTheToolkitSeesThem()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QList<int>, places);
        QCOMPARE(ownOptionPlaces(QStringList{QStringLiteral("tavrin")} + arguments), places);
    }
};

TAVRIN_REGISTER_TEST(CommandLineOptionsTest)
#include "CommandLineOptionsTest.moc"
