/*
 * Splits a slot text at its last backslash, found by one shared search that gives -1 when there is
 * none.
 */
#include "SlotText.h"

namespace tavrin {

namespace {
qsizetype lastBackslash(const QString& slotText)
{
    return slotText.lastIndexOf(QLatin1Char('\\'));
}
} // namespace

bool hasFolderPart(const QString& slotText)
{
    return lastBackslash(slotText) >= 0;
}

std::optional<QString> folderPart(const QString& slotText)
{
    const qsizetype backslash = lastBackslash(slotText);
    if (backslash < 0)
        return std::nullopt;
    return slotText.left(backslash);
}

QString fileNamePart(const QString& slotText)
{
    // Without a backslash the start is -1 + 1 = 0, so the whole text comes back.
    return slotText.mid(lastBackslash(slotText) + 1);
}

QString fileEntry(const QString& slotText)
{
    return fileEntryOfName(fileNamePart(slotText));
}

QString fileEntryOfName(const QString& fileName)
{
    return QLatin1Char('\\') + fileName;
}

} // namespace tavrin
