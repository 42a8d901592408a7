#pragma once

#include "platform/text/PackedTexts.h"

#include <QAnyStringView>

#include <memory>
#include <vector>

namespace tavrin {

// How far ahead of a pass over listed texts in order their bytes are asked for.
constexpr qsizetype textsFetchedAhead = 8;

// The texts a list holds: most of them chosen from a block of texts it shares with their owner
// (a block that nobody changes while it is shared), the others copies of its own. A text
// chosen from the block costs the list a few bytes, not a copy.
class ListedTexts
{
public:
    using SharedBlock = std::shared_ptr<const PackedTexts>;

    ListedTexts() = default;
    // All of the texts its own, in their order.
    ListedTexts(PackedTexts own);
    // Texts to be chosen from the block.
    explicit ListedTexts(SharedBlock block) : m_shared(std::move(block)) {}

    static ListedTexts of(const QStringList& texts) { return PackedTexts::of(texts); }

    qsizetype size() const { return static_cast<qsizetype>(m_places.size()); }
    // Valid as long as these texts are not changed.
    QAnyStringView at(qsizetype index) const;
    // Asks for the text's bytes to be fetched ahead of a read of it: the shared texts lie apart
    // in their block, among texts the list does not hold, where a pass over them in order
    // waits on each otherwise.
    void prefetch(qsizetype index) const
    {
        if (index < size())
            __builtin_prefetch(at(index).data());
    }
    // Whether both are the same text of the same shared block, which makes them equal unread.
    bool isSameSharedText(qsizetype index, const ListedTexts& other, qsizetype otherIndex) const;

    void reserve(qsizetype texts) { m_places.reserve(static_cast<std::size_t>(texts)); }
    // The shared block's text at the index.
    void appendShared(qsizetype blockIndex) { m_places.push_back(blockIndex); }
    // A copy of the text.
    void append(QAnyStringView text);
    void removeAt(qsizetype index);

private:
    SharedBlock m_shared;
    PackedTexts m_own;
    // Where each text is: from 0 up its index in the shared block, below 0 the complement of
    // its index among the own texts.
    std::vector<qsizetype> m_places;
};

} // namespace tavrin
