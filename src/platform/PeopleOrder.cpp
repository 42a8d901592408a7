#include "PeopleOrder.h"

#include "PeopleCollation.h"

#include <algorithm>
#include <numeric>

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

// The given indices of the texts in people order, each text's sort key made once. The indices
// are ascending, so all of them are 0, 1, 2, ... and need no copy of the texts.
Indices sortedByKeys(const QStringList& texts, const Indices& indices)
{
    const bool all = indices.size() == static_cast<std::size_t>(texts.size());
    Indices sorted;
    sorted.reserve(indices.size());
    for (const std::size_t k : PeopleCollation::order(all ? texts : textsAt(texts, indices)))
        sorted.push_back(indices[k]);
    return sorted;
}

} // namespace

QStringList sortedForPeople(const QStringList& texts)
{
    Indices all(static_cast<std::size_t>(texts.size()));
    std::iota(all.begin(), all.end(), qsizetype{0});
    return textsAt(texts, sortedByKeys(texts, all));
}

QStringList sortedForPeople(const QStringList& texts, PeopleOrderMemo& memo)
{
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

    // Each changed text goes after the last kept text that does not come after it.
    Indices order;
    order.reserve(static_cast<std::size_t>(texts.size()));
    auto from = kept.cbegin();
    for (const qsizetype index : sortedByKeys(texts, changed)) {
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
