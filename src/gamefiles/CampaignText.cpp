/*
 * Takes a title, a description or a numbered line out of a campaign's or scenario's text. The
 * three public readers share cleanLines(), which decodes the bytes, splits them and cleans each
 * line; the title and description also skip the blank lines at the start, while lineOfText() must
 * keep them.
 */
#include "GameFiles.h"

#include "platform/text/CodePage.h"

#include <QStringList>

namespace tavrin {

namespace {

QString decodedText(QByteArrayView textBytes)
{
    bool utf8 = false;
    const QByteArray bytes = CodePage::itemBytes(textBytes.toByteArray(), utf8);
    const QString text = utf8 ? QString::fromUtf8(bytes) : CodePage::decode(bytes);
    // The NUL is looked for after decoding, since UTF-16 has zero bytes inside ordinary
    // characters. Without one, indexOf() gives -1 and left(-1) keeps the whole text.
    return text.left(text.indexOf(QChar::Null));
}

QString cleanLine(QStringView line)
{
    QString clean;
    clean.reserve(line.size());
    for (const QChar c : line) {
        // A tab is itself a control character, so it must be tested first or the words around it
        // would run together.
        if (c == QLatin1Char('\t'))
            clean.append(QLatin1Char(' '));
        else if (c.category() != QChar::Other_Control)
            clean.append(c);
    }
    return clean.trimmed();
}

QStringList cleanLines(QByteArrayView textBytes)
{
    QString text = decodedText(textBytes);
    // The pair is replaced before the lone '\r': the other way round "a\r\nb" would become three
    // lines and shift every later line number.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lines;
    for (const QStringView line : QStringView(text).split(u'\n'))
        lines.append(cleanLine(line));
    return lines;
}

// The text's lines, cleaned, from its first line that holds anything.
QStringList linesFromTitle(QByteArrayView textBytes)
{
    QStringList lines = cleanLines(textBytes);
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    return lines;
}

} // namespace

QString campaignTitleFromText(QByteArrayView textBytes)
{
    const QStringList lines = linesFromTitle(textBytes);
    return lines.isEmpty() ? QString() : lines.first();
}

QString campaignDescriptionFromText(QByteArrayView textBytes)
{
    QStringList lines = linesFromTitle(textBytes);
    if (!lines.isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

QString lineOfText(QByteArrayView textBytes, quint16 line)
{
    return cleanLines(textBytes).value(line);
}

qint64 campaignTextReadLimit()
{
    return 64 * 1024;
}

} // namespace tavrin
