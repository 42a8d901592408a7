/*
 * Checks that command lines and titles survive quoting: each title is quoted by the platform code
 * and parsed back, and the words that come out must equal those that went in. One table of awkward
 * titles feeds the desktop-entry, shell and Windows round trips. For an Exec key two layers are
 * undone in order, first the key file's string escapes and then the quoting of words. Shortcut
 * file names cannot be turned back into titles, so they are compared with expected names instead.
 */
#include "support/ShortcutReading.h"
#include "support/TestMain.h"

#include "platform/system/ShortcutFile.h"
#include "platform/text/CommandLineQuoting.h"

#include <QProcess>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

void addTitles()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "Zestorer";
    QTest::newRow("comma and spaces") << "Adler, 1940";
    QTest::newRow("spaces at the ends") << "  Fall Gelb ";
    QTest::newRow("double quotes") << "The \"Big\" Push";
    QTest::newRow("single quote") << "Hitler's War";
    QTest::newRow("percent and field codes") << "100% %f %U %% %";
    QTest::newRow("backslashes") << "C:\\Games\\ and \\\\server\\";
    // Windows parsing takes backslashes literally unless a quote follows them, so this title has
    // one backslash before a quote, two before another and one at the end, where a closing quote
    // would meet it.
    QTest::newRow("backslash before a quote") << "a\\\"b\\\\\"c\\";
    QTest::newRow("dollar and backquote") << "$HOME `id` $(date)";
    QTest::newRow("shell characters") << "a;b|c&d<e>f*g?h#i~j(k)l";
    QTest::newRow("code-page characters") << "Übermäßig – Ærø €";
    QTest::newRow("tab and line break") << "two\tparts\r\nlines";
}

} // namespace

class CommandLineQuotingTest : public QObject
{
    Q_OBJECT

private slots:
    void desktopExecKeyGivesTheSameWords_data() { addTitles(); }

    void desktopExecKeyGivesTheSameWords()
    {
        QFETCH(QString, title);
        const QStringList command{"/opt/Tav rin/tavrin", "--start", title};
        const QString value = desktopExecValue(command);
        QVERIFY2(!value.contains('\n') && !value.contains('\r'), qPrintable(value));
        QCOMPARE(desktopExecWords(desktopString(value)), command);
    }

    // The quoting inside an Exec key is the shell's: a shell splits the same words.
    void shellSplitsTheExecKeyTheSameWay_data() { addTitles(); }

    void shellSplitsTheExecKeyTheSameWay()
    {
#ifdef Q_OS_WIN
        QSKIP("needs a POSIX shell");
#else
        QFETCH(QString, title);
        const QStringList command{"/opt/Tav rin/tavrin", "--start", title};
        // The shell knows no field codes, so the doubled percent signs must be made single here:
        // %%f becomes the title's %f.
        const QString exec =
            desktopString(desktopExecValue(command)).replace(QStringLiteral("%%"), "%");
        QProcess shell;
        // printf repeats its format for each argument, so each word comes back followed by a NUL,
        // which no argument can contain; a title with a line break thus stays one word. The quoted
        // program path is only an argument here and is not run.
        shell.start("sh", {"-c", "printf '%s\\0' " + exec});
        QVERIFY(shell.waitForFinished(5000));
        QCOMPARE(shell.exitCode(), 0);
        QStringList words = QString::fromUtf8(shell.readAllStandardOutput()).split(QChar(0));
        words.removeLast(); // after the last NUL
        QCOMPARE(words, command);
#endif
    }

    void windowsCommandLineGivesTheSameArguments_data()
    {
        addTitles();
    }

    void windowsCommandLineGivesTheSameArguments()
    {
        QFETCH(QString, title);
        const QStringList arguments{"--start", title};
        QCOMPARE(windowsArguments(windowsCommandLine(arguments)), arguments);
        // An empty argument has to be quoted, or it would vanish from the line.
        QCOMPARE(windowsArguments(windowsCommandLine({""})), QStringList{""});
    }

    void desktopStringsKeepTheirText_data()
    {
        addTitles();
    }

    void desktopStringsKeepTheirText()
    {
        QFETCH(QString, title);
        const QString value = desktopStringValue(title);
        QVERIFY(!value.contains('\n') && !value.startsWith(' ') && !value.endsWith(' '));
        QCOMPARE(desktopString(value), title);
    }

    void shortcutNamesAreFileNames_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("kept as it is") << "Adler, 1940 – Ærø"
                                       << "Adler, 1940 – Ærø";
        QTest::newRow("refused characters") << "a<b>c:d\"e/f\\g|h?i*j"
                                            << "a_b_c_d_e_f_g_h_i_j";
        QTest::newRow("line break") << "two\r\nlines"
                                    << "two__lines";
        QTest::newRow("dots and spaces at the end") << "Sealion... "
                                                    << "Sealion";
        QTest::newRow("device name") << "CON"
                                     << "CON_";
        // The underscore goes behind the whole name, suffix included, and a device name in lower
        // case counts too.
        QTest::newRow("device name with a suffix") << "lpt1.txt"
                                                   << "lpt1.txt_";
        // Dropping the final dots leaves an empty name, so an underscore takes its place.
        QTest::newRow("nothing left") << "..."
                                      << "_";
        QTest::newRow("long title") << QString(300, 'x') << QString(120, 'x');
    }

    void shortcutNamesAreFileNames()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(shortcutFileName(title), name);
    }
};

TAVRIN_REGISTER_TEST(CommandLineQuotingTest)
#include "CommandLineQuotingTest.moc"
