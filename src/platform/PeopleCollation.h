#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tavrin {

// The order in which people read a list of titles: case-insensitive and locale-aware, numbers
// by value. Texts equal in that order are left to the caller.
class PeopleCollation
{
public:
    // The text in the form the collation compares (on Windows case folded and numbers padded
    // to one width; elsewhere the text itself).
    static QString collatedForm(const QString& text);
    // < 0, 0 or > 0, for two texts in their collated form.
    static int compareCollated(const QString& first, const QString& second);
    // The indices of the texts in that order, given with their collated forms; texts equal in
    // it are ordered by code.
    static std::vector<std::size_t> order(const QStringList& texts,
                                          const QStringList& collatedTexts);
};

} // namespace tavrin
