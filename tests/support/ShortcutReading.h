#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Reading shortcuts back the way the programs that start them do, written from the rules of each
// format rather than from the writer.
namespace tavrin::test {

// A string value of a desktop entry, its escapes undone.
inline QString desktopString(const QString& value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            text += c;
            continue;
        }
        const QChar next = value.at(++i);
        if (next == QLatin1Char('s'))
            text += QLatin1Char(' ');
        else if (next == QLatin1Char('n'))
            text += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            text += QLatin1Char('\t');
        else if (next == QLatin1Char('r'))
            text += QLatin1Char('\r');
        else if (next == QLatin1Char('\\'))
            text += QLatin1Char('\\');
        else
            text += QLatin1Char('\\') + QString(next);
    }
    return text;
}

// The command of an Exec key (after its string escapes are undone): words split at unquoted
// spaces, double-quoted words with \" \` \$ \\ unescaped, %% as %.
inline QStringList desktopExecWords(const QString& exec)
{
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (c == QLatin1Char('%') && i + 1 < exec.size() && exec.at(i + 1) == QLatin1Char('%')) {
            word += QLatin1Char('%');
            inWord = true;
            ++i;
        } else if (quoted && c == QLatin1Char('\\') && i + 1 < exec.size() &&
                   QStringLiteral("\"`$\\").contains(exec.at(i + 1))) {
            word += exec.at(++i);
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && c == QLatin1Char(' ')) {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.append(word);
    return words;
}

// The keys of a desktop entry's [Desktop Entry] group, their values as written.
inline QMap<QString, QString> desktopEntryKeys(const QString& text)
{
    QMap<QString, QString> keys;
    bool inGroup = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QLatin1String("[Desktop Entry]");
        else if (inGroup && line.contains(QLatin1Char('=')))
            keys.insert(line.section(QLatin1Char('='), 0, 0).trimmed(),
                        line.section(QLatin1Char('='), 1));
    }
    return keys;
}

// A Windows command line split as CommandLineToArgvW splits the arguments after the program.
inline QStringList windowsArguments(const QString& line)
{
    QStringList arguments;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (true) {
        while (i < n && (line.at(i) == QLatin1Char(' ') || line.at(i) == QLatin1Char('\t')))
            ++i;
        if (i == n)
            return arguments;
        QString argument;
        bool quoted = false;
        while (i < n &&
               (quoted || (line.at(i) != QLatin1Char(' ') && line.at(i) != QLatin1Char('\t')))) {
            if (line.at(i) == QLatin1Char('\\')) {
                qsizetype backslashes = 0;
                while (i < n && line.at(i) == QLatin1Char('\\')) {
                    ++backslashes;
                    ++i;
                }
                if (i < n && line.at(i) == QLatin1Char('"')) {
                    argument += QString(backslashes / 2, QLatin1Char('\\'));
                    if (backslashes % 2 == 1) {
                        argument += QLatin1Char('"');
                        ++i;
                    }
                } else {
                    argument += QString(backslashes, QLatin1Char('\\'));
                }
            } else if (line.at(i) == QLatin1Char('"')) {
                if (quoted && i + 1 < n && line.at(i + 1) == QLatin1Char('"')) {
                    argument += QLatin1Char('"');
                    ++i;
                } else {
                    quoted = !quoted;
                }
                ++i;
            } else {
                argument += line.at(i++);
            }
        }
        arguments.append(argument);
    }
}

} // namespace tavrin::test
