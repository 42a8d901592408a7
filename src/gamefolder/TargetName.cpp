#include "TargetName.h"

#include "holding/ListFileName.h"
#include "holding/SlotText.h"
#include "platform/text/OwnFileNames.h"
#include "platform/text/PathText.h"

#include <QStringList>

namespace tavrin {

namespace {

// Names are compared without case: the game folder lies on a file system that ignores case
// on Windows, and the game reads it that way under Wine too.
bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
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
    return !isWindowsDeviceName(name);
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
    return isPlainFileName(name) && !isListFileName(name) && !ownNames::isOwnFileName(name);
}

} // namespace tavrin
