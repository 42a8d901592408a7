/*
 * Turns the raw bytes of an archive entry's name into text, judges whether that text may become a
 * path below a folder, and splits it into parts. Checking and splitting share one separator
 * pattern, so the parts checked are the parts handed out. The splitting refuses nothing itself and
 * relies on the check having passed.
 */
#include "platform/archive/EntryName.h"

#include "platform/text/DosCodePage.h"
#include "platform/text/PathText.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace tavrin {

namespace {

const QRegularExpression& separators()
{
    static const QRegularExpression pattern(QStringLiteral("[/\\\\]"));
    return pattern;
}

QString refusedPart(const QString& part)
{
    // Asked before the trailing dot, which would otherwise give ".." a misleading reason.
    if (part == QLatin1String(".."))
        return QStringLiteral("it leads out of its folder");
    for (const QChar c : part) {
        if (c.unicode() < 32 || QStringLiteral("<>\"|?*").contains(c))
            return QStringLiteral("a character a file name cannot hold");
    }
    if (part.endsWith(QLatin1Char('.')) || part.endsWith(QLatin1Char(' ')))
        return QStringLiteral("a file name cannot end in a dot or a space");
    // Counted in UTF-16 units and in UTF-8 bytes, since file systems differ in which they limit:
    // 130 Cyrillic letters are 260 bytes and refused.
    if (part.size() > 255 || part.toUtf8().size() > 255)
        return QStringLiteral("the name is too long");
    if (isWindowsDeviceName(part))
        return QStringLiteral("the name of a device");
    return {};
}

} // namespace

QString refusedEntryName(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("it has no name");
    // Looked for in the whole name, since the split below drops empty parts and would read "/etc"
    // as "etc".
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return QStringLiteral("an absolute path");
    if (name.contains(QLatin1Char(':')))
        return QStringLiteral("a drive or a stream name");
    for (const QString& part : name.split(separators(), Qt::SkipEmptyParts)) {
        // Skipped here because the rule on trailing dots would refuse it.
        if (part == QLatin1String("."))
            continue;
        const QString reason = refusedPart(part);
        if (!reason.isEmpty())
            return reason;
    }
    return {};
}

QStringList entryNameParts(const QString& name)
{
    QStringList parts = name.split(separators(), Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    return parts;
}

QString entryNameFromBytes(QByteArrayView bytes)
{
    // Stateless makes a sequence cut off at the end an error; the other flag keeps a leading byte
    // order mark as a character.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    // The decoder runs only when its result becomes a QString, so this must stay ahead of
    // hasError().
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return fromDosCodePage(bytes);
    return text.normalized(QString::NormalizationForm_C);
}

QString shownEntryName(const QString& name)
{
    QString shown;
    for (const QChar c : name) {
        if (c.category() != QChar::Other_Control) {
            shown.append(c);
            continue;
        }
        // One character can give several escapes: U+0085 is shown as "\xc2\x85".
        for (const char byte : QString(c).toUtf8())
            shown += QStringLiteral("\\x%1").arg(static_cast<unsigned char>(byte), 2, 16,
                                                 QLatin1Char('0'));
    }
    return shown;
}

} // namespace tavrin
