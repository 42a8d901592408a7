#pragma once

#include "platform/text/ListedTexts.h"

#include <QAnyStringView>
#include <QStringList>

#include <vector>

namespace tavrin {

// The order in which lists show titles and file entries to people: case-insensitive, accents
// beside their letter, numbers by value, the empty text first, alike on every system. Texts that
// are equal to people but not equal in code keep one fixed order among themselves.
bool comesBeforeForPeople(QAnyStringView first, QAnyStringView second);

// Texts as they were given and their people order.
struct PeopleOrderMemo
{
    ListedTexts texts;
    std::vector<qsizetype> order; // indices into texts, in people order
};

// Puts the texts and their people order in the memo, each sort key made once. For texts given
// mostly as in the memo (a refill after one edit), the texts at the same place as before keep
// their order without sort keys, only the others are sorted and put in among them.
void orderForPeople(ListedTexts texts, PeopleOrderMemo& memo);

// The memo's texts in their order.
QStringList textsInOrder(const PeopleOrderMemo& memo);

// The texts in people order, by orderForPeople; the memo is updated for the next time.
QStringList sortedForPeople(const QStringList& texts, PeopleOrderMemo& memo);
QStringList sortedForPeople(const QStringList& texts);

} // namespace tavrin
