/*
 * Turns the first item of a list file into a slot count in two steps: leadingNumber converts the
 * numeric prefix of the text, and soundItemCount accepts the result only when it can be the slot
 * number of a name slot. Both return nothing for a text that does not qualify.
 */
#include "NumericText.h"

#include "holding/RecordLayout.h"

#include <QByteArray>

#include <cmath>
#include <cstdlib>

namespace tavrin {

namespace {
// ASCII digits only: QChar::isDigit also accepts other scripts' digits, which the narrowing to
// char below would garble.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

std::optional<double> leadingNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    QByteArray number;
    if (i < size && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        number.append(char(text[i++].unicode()));
    // Counts digits on both sides of the point, so "5." and ".5" are numbers, while "-" or "."
    // alone gives nothing.
    qsizetype digits = 0;
    for (; i < size && isDigit(text[i]); ++i, ++digits)
        number.append(char(text[i].unicode()));
    if (i < size && text[i] == QLatin1Char('.')) {
        number.append('.');
        for (++i; i < size && isDigit(text[i]); ++i, ++digits)
            number.append(char(text[i].unicode()));
    }
    if (digits == 0)
        return std::nullopt;
    // An exponent counts only with a digit in it: "12e+" gives 12. D is rewritten as e, which
    // strtod understands, so "1D3" gives 1000.
    if (i + 1 < size && QStringLiteral("eEdD").contains(text[i])) {
        qsizetype j = i + 1;
        QByteArray exponent("e");
        if (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))
            exponent.append(char(text[j++].unicode()));
        qsizetype exponentDigits = 0;
        for (; j < size && isDigit(text[j]); ++j, ++exponentDigits)
            exponent.append(char(text[j].unicode()));
        if (exponentDigits > 0)
            number.append(exponent);
    }
    return std::strtod(number.constData(), nullptr);
}

std::optional<SlotIndex> soundItemCount(QStringView firstItem)
{
    const std::optional<double> value = leadingNumber(firstItem);
    // Far beyond any file this program could read, and exactly representable.
    constexpr double largestCount = 1e15;
    // The range is checked before the cast, since converting a double that the integer type cannot
    // hold is undefined.
    if (!value || !std::isfinite(*value) || *value < firstNameSlot || *value > largestCount ||
        std::floor(*value) != *value)
        return std::nullopt;
    const auto count = static_cast<SlotIndex>(*value);
    if (!isNameSlot(count))
        return std::nullopt;
    return count;
}

} // namespace tavrin
