/*
 * Sorts indices rather than texts: orderForPeople leaves the texts as given and puts their order
 * in the memo as a permutation, from which textsInOrder builds the list. A memo without texts
 * leads to a full sort, any other to orderAfter, which compares old and new texts place by place
 * and merges the changed ones into the old order. The memo's texts and order must therefore always
 * belong together.
 */
#include "platform/text/PeopleOrder.h"

#include "platform/text/PeopleCollation.h"

#include <algorithm>
#include <numeric>

namespace tavrin {

bool comesBeforeForPeople(QAnyStringView first, QAnyStringView second)
{
    const int order = PeopleCollation::compare(first, second);
    // The tie-break by code must match the one in PeopleCollation::sort, since orderAfter merges
    // with this function what that sort has ordered.
    return order != 0 ? order < 0 : QAnyStringView::compare(first, second) < 0;
}

namespace {

using Indices = std::vector<qsizetype>;

Indices allOf(const ListedTexts& texts)
{
    Indices indices(static_cast<std::size_t>(texts.size()));
    std::iota(indices.begin(), indices.end(), qsizetype{0});
    return indices;
}

// The order of texts given mostly as in the memo.
Indices orderAfter(const PeopleOrderMemo& memo, const ListedTexts& texts)
{
    // Texts at the same place as last time keep their order among themselves.
    const qsizetype common = std::min(texts.size(), memo.texts.size());
    std::vector<bool> unchanged(static_cast<std::size_t>(texts.size()), false);
    for (qsizetype i = 0; i < common; ++i)
        unchanged[static_cast<std::size_t>(i)] =
            texts.isSameSharedText(i, memo.texts, i) || texts.at(i) == memo.texts.at(i);
    Indices kept;
    kept.reserve(static_cast<std::size_t>(common));
    // Walking the old order, not the indices, yields the kept texts already sorted; indices past
    // the end of a shortened list drop out here.
    for (const qsizetype index : memo.order) {
        if (index < common && unchanged[static_cast<std::size_t>(index)])
            kept.push_back(index);
    }
    Indices changed;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (!unchanged[static_cast<std::size_t>(i)])
            changed.push_back(i);
    }
    PeopleCollation::sort(texts, changed);

    // Each changed text goes after the last kept text that does not come after it.
    Indices order;
    order.reserve(static_cast<std::size_t>(texts.size()));
    // Since changed is sorted too, each search can start where the last one ended. Kept a, c, e
    // with changed b, d gives a b, then c d, and e from the final insert.
    auto from = kept.cbegin();
    for (const qsizetype index : changed) {
        const auto to = std::upper_bound(from, kept.cend(), index, [&](qsizetype a, qsizetype b) {
            return comesBeforeForPeople(texts.at(a), texts.at(b));
        });
        order.insert(order.end(), from, to);
        order.push_back(index);
        from = to;
    }
    order.insert(order.end(), from, kept.cend());
    return order;
}

} // namespace

void orderForPeople(ListedTexts texts, PeopleOrderMemo& memo)
{
    if (memo.texts.size() == 0) {
        // A first fill: nothing to keep, and no more than the sort's own memory.
        memo.order = allOf(texts);
        PeopleCollation::sort(texts, memo.order);
    } else {
        memo.order = orderAfter(memo, texts);
    }
    // Replaced only now, because orderAfter still reads the old texts.
    memo.texts = std::move(texts);
}

QStringList textsInOrder(const PeopleOrderMemo& memo)
{
    QStringList sorted;
    sorted.reserve(static_cast<qsizetype>(memo.order.size()));
    for (const qsizetype index : memo.order)
        sorted.append(memo.texts.at(index).toString());
    return sorted;
}

QStringList sortedForPeople(const QStringList& texts, PeopleOrderMemo& memo)
{
    orderForPeople(ListedTexts::of(texts), memo);
    return textsInOrder(memo);
}

QStringList sortedForPeople(const QStringList& texts)
{
    PeopleOrderMemo memo;
    return sortedForPeople(texts, memo);
}

} // namespace tavrin
