#pragma once

#include "platform/text/ListedTexts.h"

#include <QAnyStringView>
#include <QByteArray>

#include <cstddef>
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
    // Puts the indices of texts in that order, texts equal in it ordered by code. Keys that
    // take at most mostHeldKeyBytes are each made once into one block, freed as the sort ends;
    // longer lists hold none: a key is made again, only as far as the order needs it.
    static constexpr std::size_t keyBytesHeldAtMost = 16 << 20;
    static void sort(const ListedTexts& texts, std::vector<qsizetype>& indices,
                     std::size_t mostHeldKeyBytes = keyBytesHeldAtMost);
};

} // namespace tavrin
