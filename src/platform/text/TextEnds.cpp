/*
 * Stores each end as a 16-bit distance from its group's start, and moves a group to whole 64-bit
 * ends once a distance no longer fits. The top bit of a group's start tells the two forms apart,
 * and push and truncate keep the far blocks in the order of their groups.
 */
#include "platform/text/TextEnds.h"

#include <limits>

namespace tavrin {

namespace {

template <typename T> void squeezeVector(std::vector<T>& items)
{
    if (items.capacity() - items.size() > items.size() / 8)
        items.shrink_to_fit();
}

} // namespace

void TextEnds::push(quint64 end)
{
    const auto text = m_nearEnds.size();
    const std::size_t group = text / groupSize;
    if (text % groupSize == 0) {
        // The group starts where the text before it ended.
        m_groupStarts.push_back(last());
    }
    quint64& start = m_groupStarts[group];
    // With a start of 1000, an end of 66535 still fits as 65535; 66536 turns the group far, and
    // its earlier ends are copied out whole first.
    if (!(start & farGroup) && end - start > std::numeric_limits<quint16>::max()) {
        const std::size_t first = group * groupSize;
        const std::size_t at = m_farEnds.size();
        m_farEnds.resize(at + groupSize, 0);
        for (std::size_t i = first; i < text; ++i)
            m_farEnds[at + i - first] = start + m_nearEnds[i];
        start = farGroup | at;
    }
    if (start & farGroup) {
        m_farEnds[(start & ~farGroup) + text % groupSize] = end;
        m_nearEnds.push_back(0);
    } else {
        m_nearEnds.push_back(static_cast<quint16>(end - start));
    }
}

void TextEnds::pushRepeated(quint64 end, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i)
        push(end);
}

void TextEnds::truncate(qsizetype count)
{
    if (count >= size())
        return;
    m_nearEnds.resize(static_cast<std::size_t>(count));
    const std::size_t groups = (m_nearEnds.size() + groupSize - 1) / groupSize;
    // Far blocks lie in group order, so cutting at the last one's beginning removes just that
    // block. A group cut partway keeps its form and its block, which push overwrites by position.
    while (m_groupStarts.size() > groups) {
        if (m_groupStarts.back() & farGroup)
            m_farEnds.resize(m_groupStarts.back() & ~farGroup);
        m_groupStarts.pop_back();
    }
}

void TextEnds::reserve(qsizetype count)
{
    const auto texts = static_cast<std::size_t>(count);
    m_nearEnds.reserve(texts);
    m_groupStarts.reserve((texts + groupSize - 1) / groupSize);
}

void TextEnds::squeeze()
{
    squeezeVector(m_nearEnds);
    squeezeVector(m_groupStarts);
    squeezeVector(m_farEnds);
}

} // namespace tavrin
