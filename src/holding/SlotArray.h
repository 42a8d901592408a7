#pragma once

#include <QString>

#include <vector>

namespace tavrin {

// Every slot index of the store; never narrower than the store itself.
using SlotIndex = qsizetype;

// The slot store: texts indexed from 0 to its limit inclusive. An index outside that range
// names no slot: reading it gives empty text and storing there does nothing.
class SlotArray
{
public:
    const QString& operator()(SlotIndex index) const
    {
        return contains(index) ? m_texts[static_cast<size_t>(index)] : empty();
    }
    void set(SlotIndex index, const QString& text)
    {
        if (contains(index))
            m_texts[static_cast<size_t>(index)] = text;
    }
    SlotIndex limit() const { return static_cast<SlotIndex>(m_texts.size()) - 1; }
    bool contains(SlotIndex index) const { return index >= 0 && index <= limit(); }

    // All slots empty, indices 0 to limit.
    void makeAnew(SlotIndex limit)
    {
        m_texts.clear();
        m_texts.resize(static_cast<size_t>(limit + 1));
    }
    // Takes over the given texts as slots 0 to texts.size() - 1.
    void adopt(std::vector<QString>&& texts) { m_texts = std::move(texts); }
    // Keeps every element up to the new limit; new slots are empty.
    void resizeTo(SlotIndex limit) { m_texts.resize(static_cast<size_t>(limit + 1)); }

private:
    static const QString& empty()
    {
        static const QString text;
        return text;
    }

    std::vector<QString> m_texts;
};

} // namespace tavrin
