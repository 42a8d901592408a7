/*
 * Makes a title usable as a file name, trimming its end only after cutting it, since the cut may
 * expose a dot or space.
 */
#include "platform/system/ShortcutFile.h"

#include "platform/text/PathText.h"

namespace tavrin {

namespace {

constexpr qsizetype longestName = 120;

bool refused(QChar c)
{
    return c.unicode() < 0x20 || QStringLiteral("<>:\"/\\|?*").contains(c);
}

} // namespace

QString shortcutFileName(const QString& title)
{
    QString name;
    for (const QChar c : title)
        name += refused(c) ? QLatin1Char('_') : c;
    name.truncate(longestName);
    // The cut may split a surrogate pair and leave its first half alone.
    if (!name.isEmpty() && name.back().isHighSurrogate())
        name.chop(1);
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    // A title of "..." is trimmed to nothing and becomes "_".
    if (name.isEmpty() || isWindowsDeviceName(name))
        name += QLatin1Char('_');
    return name;
}

} // namespace tavrin
