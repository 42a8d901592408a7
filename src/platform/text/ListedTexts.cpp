/*
 * Finds each listed text through its entry in m_places, where the sign tells the shared block's
 * texts from the list's own. Adding, removing and comparing work on these places, and bytes are
 * copied only for an own text.
 */
#include "platform/text/ListedTexts.h"

namespace tavrin {

ListedTexts::ListedTexts(PackedTexts own) : m_own(std::move(own))
{
    m_places.reserve(static_cast<std::size_t>(m_own.size()));
    for (qsizetype i = 0; i < m_own.size(); ++i)
        m_places.push_back(~i);
}

QAnyStringView ListedTexts::at(qsizetype index) const
{
    if (index < 0 || index >= size())
        return {};
    const qsizetype place = m_places[static_cast<std::size_t>(index)];
    // The complement keeps own index 0 apart from shared index 0: own text 0 is stored as -1, own
    // text 3 as -4.
    if (place < 0)
        return m_own.at(~place);
    return m_shared ? m_shared->at(place) : QAnyStringView();
}

bool ListedTexts::isSameSharedText(qsizetype index, const ListedTexts& other,
                                   qsizetype otherIndex) const
{
    if (!m_shared || m_shared != other.m_shared || index < 0 || index >= size() || otherIndex < 0 ||
        otherIndex >= other.size())
        return false;
    const qsizetype place = m_places[static_cast<std::size_t>(index)];
    return place >= 0 && place == other.m_places[static_cast<std::size_t>(otherIndex)];
}

void ListedTexts::append(QAnyStringView text)
{
    // Taken before the text is added, while the size is still its index.
    m_places.push_back(~m_own.size());
    m_own.append(text);
}

void ListedTexts::removeAt(qsizetype index)
{
    // An own text stays in its block, unlisted, until the texts are given up.
    if (index >= 0 && index < size())
        m_places.erase(m_places.begin() + index);
}

} // namespace tavrin
