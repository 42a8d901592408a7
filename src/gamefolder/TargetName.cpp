#include "TargetName.h"

#include "holding/ListFileName.h"
#include "holding/SlotText.h"

#include <QStringList>

namespace tavrin {

namespace {

// Names are compared without case: the game folder lies on a file system that ignores case
// on Windows, and the game reads it that way under Wine too.
bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Windows opens a device, not a file, for these names, whatever their extension.
bool isDeviceName(const QString& name)
{
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed();
    static const QStringList devices = {QStringLiteral("CON"), QStringLiteral("PRN"),
                                        QStringLiteral("AUX"), QStringLiteral("NUL")};
    for (const QString& device : devices) {
        if (sameName(stem, device))
            return true;
    }
    if (stem.size() == 4 && stem.at(3).isDigit() && stem.at(3) != QLatin1Char('0')) {
        const QString prefix = stem.left(3);
        return sameName(prefix, QStringLiteral("COM")) || sameName(prefix, QStringLiteral("LPT"));
    }
    return false;
}

// A name that names one file directly in a folder on Windows and elsewhere alike.
bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            return false;
    }
    // Windows drops trailing dots and spaces: "Tavrin.txt." would open the list file.
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return false;
    return !isDeviceName(name);
}

// The list file, and the copies kept of it when it was damaged (Tavrin.txt.bak, ...).
bool isListFileName(const QString& name)
{
    const QString listFile = QLatin1String(listFileName);
    return sameName(name, listFile) ||
           name.startsWith(listFile + QLatin1Char('.'), Qt::CaseInsensitive);
}

} // namespace

QString targetName(const QString& slotText)
{
    return hasFolderPart(slotText) ? fileEntry(slotText) : slotText;
}

bool isAllowedTarget(const QString& targetName)
{
    if (!targetName.startsWith(QLatin1Char('\\')))
        return false;
    const QString name = targetName.mid(1);
    return isPlainFileName(name) && !isListFileName(name);
}

} // namespace tavrin
