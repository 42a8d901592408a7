#pragma once

#include "platform/text/ListedTexts.h"

#include <QAnyStringView>
#include <QByteArray>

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
    static QByteArray sortKey(QAnyStringView text);
    // < 0, 0 or > 0.
    static int compare(QAnyStringView first, QAnyStringView second);
    // Puts the indices of texts in that order, texts equal in it ordered by code. Each key is
    // made once, into one block that is freed as the sort ends.
    static void sort(const ListedTexts& texts, std::vector<qsizetype>& indices);
};

} // namespace tavrin
