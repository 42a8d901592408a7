#include "platform/text/CommandLineQuoting.h"

namespace tavrin {

namespace {

// One word of an Exec key: in double quotes, with the four characters that keep a meaning inside
// them escaped by a backslash, and % doubled so that it is not taken for a field code.
QString quotedExecWord(const QString& word)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : word) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

// Backslashes and control characters escaped; a space escaped only where it starts or ends the
// value, since a reader drops spaces there.
QString escapedString(const QString& text, bool keepOuterSpaces)
{
    QString escaped;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\'))
            escaped += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            escaped += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            escaped += QStringLiteral("\\t");
        else if (c == QLatin1Char(' ') && keepOuterSpaces && (i == 0 || i == text.size() - 1))
            escaped += QStringLiteral("\\s");
        else
            escaped += c;
    }
    return escaped;
}

QString quotedWindowsArgument(const QString& argument)
{
    QString quoted = QStringLiteral("\"");
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        // Backslashes count double only before a quote, which itself needs one.
        if (c == QLatin1Char('"'))
            quoted += QString(2 * backslashes + 1, QLatin1Char('\\'));
        else
            quoted += QString(backslashes, QLatin1Char('\\'));
        quoted += c;
        backslashes = 0;
    }
    quoted += QString(2 * backslashes, QLatin1Char('\\'));
    return quoted + QLatin1Char('"');
}

} // namespace

QString desktopExecValue(const QStringList& command)
{
    QStringList words;
    for (const QString& word : command)
        words.append(quotedExecWord(word));
    return escapedString(words.join(QLatin1Char(' ')), false);
}

QString desktopStringValue(const QString& text)
{
    return escapedString(text, true);
}

QStringList windowsCommandLineArguments(const QString& commandLine)
{
    QStringList arguments;
    QString argument;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < commandLine.size(); ++i) {
        const QChar c = commandLine.at(i);
        if (c == QLatin1Char('\\')) {
            qsizetype backslashes = 0;
            while (i < commandLine.size() && commandLine.at(i) == QLatin1Char('\\')) {
                ++backslashes;
                ++i;
            }
            const bool beforeQuote =
                i < commandLine.size() && commandLine.at(i) == QLatin1Char('"');
            argument += QString(beforeQuote ? backslashes / 2 : backslashes, QLatin1Char('\\'));
            if (beforeQuote && backslashes % 2 == 1)
                argument += QLatin1Char('"');
            else
                --i; // the character after the backslashes is read on its own
            inArgument = true;
        } else if (c == QLatin1Char('"')) {
            // Inside quotes, two quotes in a row give one quote and stay inside.
            if (quoted && i + 1 < commandLine.size() && commandLine.at(i + 1) == QLatin1Char('"')) {
                argument += QLatin1Char('"');
                ++i;
            } else {
                quoted = !quoted;
            }
            inArgument = true;
        } else if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            if (inArgument)
                arguments.append(argument);
            argument.clear();
            inArgument = false;
        } else {
            argument += c;
            inArgument = true;
        }
    }
    if (inArgument)
        arguments.append(argument);
    return arguments;
}

QString windowsCommandLine(const QStringList& arguments)
{
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted.append(quotedWindowsArgument(argument));
    return quoted.join(QLatin1Char(' '));
}

} // namespace tavrin
