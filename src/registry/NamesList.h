#pragma once

#include <QStringList>

namespace tavrin {

struct Holding;

// Adds the title of every record, the pending one last, to the names list.
void FillNamesList(Holding& holding);

// The order in which lists show titles and file entries to people: case-insensitive and
// locale-aware, numbers by value, the empty text first. Texts that are equal to people but not
// equal in code keep one fixed order among themselves.
bool comesBeforeForPeople(const QString& first, const QString& second);

// The texts in that order, each sort key made once.
QStringList sortedForPeople(const QStringList& texts);

// The same, given texts already in that order (such as what a list held before its refill):
// the texts found there take their known places, and only the others need sort keys.
QStringList sortedForPeople(const QStringList& texts, const QStringList& knownOrder);

} // namespace tavrin
