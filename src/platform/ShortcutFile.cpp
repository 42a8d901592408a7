/*
 * Turns a title into a file name by replacing refused characters, cutting the length, then
 * trimming the end.
 */
#include "ShortcutFile.h"

namespace tavrin {

namespace {

constexpr qsizetype longestName = 120;

bool refused(QChar c)
{
    return c.unicode() < 0x20 || QStringLiteral("<>:\"/\\|?*").contains(c);
}

bool isDeviceName(const QString& name)
{
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList devices{"CON", "PRN", "AUX", "NUL"};
    if (devices.contains(stem))
        return true;
    return stem.size() == 4 &&
           (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
           stem.at(3).isDigit();
}

} // namespace

QString shortcutFileName(const QString& title)
{
    QString name;
    for (const QChar c : title)
        name += refused(c) ? QLatin1Char('_') : c;
    name.truncate(longestName);
    // The cut counts UTF-16 units, so it can split a surrogate pair and leave half a character.
    if (!name.isEmpty() && name.back().isHighSurrogate())
        name.chop(1);
    // Trimmed after the cut, which can itself bring a dot or space to the end. A title of "..." is
    // empty from here on.
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    if (name.isEmpty() || isDeviceName(name))
        name += QLatin1Char('_');
    return name;
}

} // namespace tavrin
