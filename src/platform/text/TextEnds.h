#pragma once

#include <QtGlobal>

#include <vector>

namespace tavrin {

// Where each of many texts ends in their block, in two and a half bytes a text: the texts in
// groups of sixteen, each group's start whole and each text's end as its distance from there.
// A group whose texts span more than 64 KiB keeps its ends whole. Ends never go down.
class TextEnds
{
public:
    qsizetype size() const { return static_cast<qsizetype>(m_nearEnds.size()); }
    quint64 at(qsizetype index) const
    {
        const auto text = static_cast<std::size_t>(index);
        const quint64 start = m_groupStarts[text / groupSize];
        if (start & farGroup)
            return m_farEnds[(start & ~farGroup) + text % groupSize];
        return start + m_nearEnds[text];
    }
    quint64 last() const { return m_nearEnds.empty() ? 0 : at(size() - 1); }

    void push(quint64 end);
    void pushRepeated(quint64 end, qsizetype count);
    void truncate(qsizetype count);
    void reserve(qsizetype count);
    // Gives back the room past the ends held where it is a good part of them: shrinking copies
    // them, holding both copies at once.
    void squeeze();

private:
    static constexpr std::size_t groupSize = 16;
    static constexpr quint64 farGroup = quint64(1) << 63; // a group start of that bit: where in
                                                          // m_farEnds its ends begin
    std::vector<quint64> m_groupStarts;
    std::vector<quint16> m_nearEnds; // a far group's texts hold 0
    std::vector<quint64> m_farEnds;  // sixteen for each far group, in the order of the groups
};

} // namespace tavrin
