#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace tavrin {

// The order in which people read a list of titles, the same on every system: case folded,
// accents set aside, numbers by value, spaces and punctuation before digits and digits before
// letters. It is worked out by the program itself, from a byte key per text compared byte by
// byte, so that a long list sorts fast and alike everywhere. Texts equal in that order are left
// to the caller.
class PeopleCollation
{
public:
    // The key of a text: two texts are in people order as their keys are by bytes.
    static QByteArray sortKey(QStringView text);
    // < 0, 0 or > 0.
    static int compare(QStringView first, QStringView second);
    // The indices of the texts in that order, texts equal in it ordered by code. Each key is
    // made once, into one block that is freed as the sort ends.
    static std::vector<qsizetype> order(const QStringList& texts);
};

} // namespace tavrin
