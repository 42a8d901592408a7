#include "NamesList.h"

#include "holding/Holding.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QHash>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <vector>

namespace tavrin {

namespace {

const QCollator& peopleCollator()
{
    static const QCollator collator = [] {
        // The C locale's collator compares by code, ignoring case and numbers: use English.
        const QLocale locale;
        QCollator c(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(true);
        return c;
    }();
    return collator;
}

} // namespace

void FillNamesList(Holding& holding)
{
    QStringList titles;
    titles.reserve(holding.SlotCount / 10 + 1);
    for (SlotIndex i = 2; i <= holding.SlotCount; i += 10)
        titles.append(holding.Slots(i));
    holding.controls.namesList->addItems(titles);
}

bool comesBeforeForPeople(const QString& first, const QString& second)
{
    const int order = peopleCollator().compare(first, second);
    return order != 0 ? order < 0 : first < second;
}

QStringList sortedForPeople(const QStringList& texts)
{
    const QCollator& collator = peopleCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts)
        keys.push_back(collator.sortKey(text));

    std::vector<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), qsizetype{0});
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int byKey =
            keys[static_cast<std::size_t>(a)].compare(keys[static_cast<std::size_t>(b)]);
        return byKey != 0 ? byKey < 0 : texts[a] < texts[b];
    });

    QStringList sorted;
    sorted.reserve(texts.size());
    for (const qsizetype index : order)
        sorted.append(texts[index]);
    return sorted;
}

QStringList sortedForPeople(const QStringList& texts, const QStringList& knownOrder)
{
    if (knownOrder.isEmpty())
        return sortedForPeople(texts);
    QHash<QString, qsizetype> place;
    place.reserve(knownOrder.size());
    for (qsizetype i = 0; i < knownOrder.size(); ++i)
        place.insert(knownOrder[i], i);

    std::vector<std::pair<qsizetype, qsizetype>> known; // place in knownOrder, index in texts
    known.reserve(static_cast<std::size_t>(texts.size()));
    QStringList others;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const auto found = place.constFind(texts[i]);
        if (found != place.constEnd())
            known.emplace_back(*found, i);
        else
            others.append(texts[i]);
    }
    std::sort(known.begin(), known.end());
    QStringList sorted;
    sorted.reserve(texts.size());
    for (const auto& [knownPlace, index] : known)
        sorted.append(texts[index]);
    if (others.isEmpty())
        return sorted;

    // Each other text goes after the last sorted text that does not come after it.
    QStringList merged;
    merged.reserve(texts.size());
    auto from = sorted.cbegin();
    for (const QString& other : sortedForPeople(others)) {
        const auto to = std::upper_bound(from, sorted.cend(), other, comesBeforeForPeople);
        std::copy(from, to, std::back_inserter(merged));
        merged.append(other);
        from = to;
    }
    std::copy(from, sorted.cend(), std::back_inserter(merged));
    return merged;
}

} // namespace tavrin
