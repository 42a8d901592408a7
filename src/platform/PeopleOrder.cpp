#include "PeopleOrder.h"

#include "PeopleCollation.h"

#include <algorithm>

namespace tavrin {

bool comesBeforeForPeople(const QString& first, const QString& second)
{
    const int order = PeopleCollation::compare(first, second);
    return order != 0 ? order < 0 : first < second;
}

namespace {

using Indices = std::vector<qsizetype>;

QStringList textsAt(const QStringList& texts, const Indices& indices)
{
    QStringList picked;
    picked.reserve(static_cast<qsizetype>(indices.size()));
    for (const qsizetype index : indices)
        picked.append(texts[index]);
    return picked;
}

// The given indices (ascending) of the texts in people order, each text's sort key made once.
Indices sortedByKeys(const QStringList& texts, Indices indices)
{
    if (indices.size() == static_cast<std::size_t>(texts.size()))
        return PeopleCollation::order(texts); // all of them: 0, 1, 2, ...
    Indices sorted = PeopleCollation::order(textsAt(texts, indices));
    for (qsizetype& index : sorted)
        index = indices[static_cast<std::size_t>(index)];
    return sorted;
}

} // namespace

QStringList sortedForPeople(const QStringList& texts)
{
    return textsAt(texts, PeopleCollation::order(texts));
}

QStringList sortedForPeople(const QStringList& texts, PeopleOrderMemo& memo)
{
    if (memo.texts.isEmpty()) {
        // A first fill: nothing to keep, and no more than the sort's own memory.
        memo.order = PeopleCollation::order(texts);
        memo.texts = texts;
        return textsAt(texts, memo.order);
    }
    // Texts at the same place as last time keep their order among themselves.
    const qsizetype common = std::min(texts.size(), memo.texts.size());
    std::vector<bool> unchanged(static_cast<std::size_t>(texts.size()), false);
    for (qsizetype i = 0; i < common; ++i)
        unchanged[static_cast<std::size_t>(i)] = texts[i] == memo.texts[i];
    Indices kept;
    kept.reserve(static_cast<std::size_t>(common));
    for (const qsizetype index : memo.order) {
        if (index < common && unchanged[static_cast<std::size_t>(index)])
            kept.push_back(index);
    }
    Indices changed;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (!unchanged[static_cast<std::size_t>(i)])
            changed.push_back(i);
    }

    const Indices sortedChanged = sortedByKeys(texts, std::move(changed));

    // Each changed text goes after the last kept text that does not come after it.
    Indices order;
    order.reserve(static_cast<std::size_t>(texts.size()));
    auto from = kept.cbegin();
    for (const qsizetype index : sortedChanged) {
        const auto to = std::upper_bound(from, kept.cend(), index, [&](qsizetype a, qsizetype b) {
            return comesBeforeForPeople(texts[a], texts[b]);
        });
        order.insert(order.end(), from, to);
        order.push_back(index);
        from = to;
    }
    order.insert(order.end(), from, kept.cend());

    memo.texts = texts;
    memo.order = std::move(order);
    return textsAt(texts, memo.order);
}

} // namespace tavrin
