#include "PeopleCollation.h"

#include <QCollator>
#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>

namespace tavrin {

namespace {

const QCollator& peopleCollator()
{
    static const QCollator collator = [] {
        // The C locale's collator compares by code, ignoring case and numbers: use English.
        const QLocale locale;
        QCollator c(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
        c.setCaseSensitivity(Qt::CaseInsensitive);
#ifndef Q_OS_WIN
        c.setNumericMode(true);
#endif
        return c;
    }();
    return collator;
}

#ifdef Q_OS_WIN
// Numbers of up to this many digits sort by value.
constexpr qsizetype numberWidth = 20;

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
#endif

} // namespace

// On Windows case and numbers are not left to the collator's own modes, which Wine's
// comparison does not honour; elsewhere the collator's modes do it all.
QString PeopleCollation::collatedForm(const QString& text)
{
#ifndef Q_OS_WIN
    return text;
#else
    QString folded = text.toCaseFolded();
    if (std::none_of(folded.cbegin(), folded.cend(), isAsciiDigit))
        return folded;
    QString padded;
    padded.reserve(folded.size() + numberWidth);
    for (qsizetype i = 0; i < folded.size();) {
        if (!isAsciiDigit(folded.at(i))) {
            padded.append(folded.at(i++));
            continue;
        }
        qsizetype end = i;
        while (end < folded.size() && isAsciiDigit(folded.at(end)))
            ++end;
        const qsizetype digits = end - i;
        if (digits < numberWidth)
            padded.append(QString(numberWidth - digits, QLatin1Char('0')));
        padded.append(QStringView(folded).sliced(i, digits));
        i = end;
    }
    return padded;
#endif
}

int PeopleCollation::compareCollated(const QString& first, const QString& second)
{
    return peopleCollator().compare(first, second);
}

std::vector<std::size_t> PeopleCollation::order(const QStringList& texts,
                                                const QStringList& collatedTexts)
{
    const auto byCode = [&texts](std::size_t a, std::size_t b) {
        return texts[qsizetype(a)] < texts[qsizetype(b)];
    };
    std::vector<std::size_t> order(static_cast<std::size_t>(collatedTexts.size()));
    std::iota(order.begin(), order.end(), std::size_t{0});
    const QCollator& collator = peopleCollator();
#ifdef Q_OS_WIN
    // Qt's sort keys on Windows come out of LCMapStringEx unreliably (under Wine they fail for
    // some texts and order others apart from the comparison): compare instead.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int byPeople =
            collator.compare(collatedTexts[qsizetype(a)], collatedTexts[qsizetype(b)]);
        return byPeople != 0 ? byPeople < 0 : byCode(a, b);
    });
#else
    std::vector<QCollatorSortKey> keys;
    keys.reserve(order.size());
    for (const QString& text : collatedTexts)
        keys.push_back(collator.sortKey(text));
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int byPeople = keys[a].compare(keys[b]);
        return byPeople != 0 ? byPeople < 0 : byCode(a, b);
    });
#endif
    return order;
}

} // namespace tavrin
