#pragma once

#include <QStringList>

#include <vector>

namespace tavrin {

// The order in which lists show titles and file entries to people: case-insensitive, accents
// beside their letter, numbers by value, the empty text first, alike on every system. Texts that
// are equal to people but not equal in code keep one fixed order among themselves.
bool comesBeforeForPeople(const QString& first, const QString& second);

// The texts in that order, each sort key made once.
QStringList sortedForPeople(const QStringList& texts);

// What one sort leaves for the next: the texts as they were given and the order found.
struct PeopleOrderMemo
{
    QStringList texts;
    std::vector<qsizetype> order; // indices into texts, in people order
};

// The same, for texts given mostly as last time (a refill after one edit): the texts at the
// same place as before keep their order without sort keys, only the others are sorted and put
// in among them. The memo is updated for the next time.
QStringList sortedForPeople(const QStringList& texts, PeopleOrderMemo& memo);

} // namespace tavrin
