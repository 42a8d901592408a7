#pragma once

#include "platform/text/PackedTexts.h"

#include <QAnyStringView>
#include <QString>

#include <algorithm>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tavrin {

// Every slot index of the store; never narrower than the store itself.
using SlotIndex = qsizetype;

// The slot store: texts indexed from 0 to its limit inclusive. An index outside that range
// names no slot: reading it gives empty text and storing there does nothing.
//
// The texts read from the list file are kept packed, each once, in a block that is never changed
// (a list may share it, and keeps it while the store is remade); the few that are stored later
// (an edit, a registration) are kept beside them. An empty slot takes no allocation of its own.
class SlotArray
{
public:
    QString operator()(SlotIndex index) const { return view(index).toString(); }
    // The slot's text, valid until the store next changes.
    QAnyStringView view(SlotIndex index) const
    {
        if (!contains(index))
            return {};
        if (isMarkedChanged(index)) {
            const auto found = m_changed.find(index);
            if (found != m_changed.end())
                return found->second;
        }
        return index < m_packedCount ? m_packed->at(index) : QAnyStringView();
    }
    void set(SlotIndex index, const QString& text)
    {
        if (!contains(index))
            return;
        m_changed[index] = text;
        const auto at = static_cast<std::size_t>(index);
        if (m_markedChanged.size() <= at)
            m_markedChanged.resize(at + 1);
        m_markedChanged[at] = true;
    }
    // The block of the texts read, shared; null when none were.
    const std::shared_ptr<const PackedTexts>& packedBlock() const { return m_packed; }
    // Whether the slot holds the block's text at the same index.
    bool holdsPackedText(SlotIndex index) const
    {
        return contains(index) && index < m_packedCount &&
               !(isMarkedChanged(index) && m_changed.count(index) != 0);
    }
    SlotIndex limit() const { return m_limit; }
    bool contains(SlotIndex index) const { return index >= 0 && index <= m_limit; }

    // All slots empty, indices 0 to limit.
    void makeAnew(SlotIndex limit)
    {
        m_packed.reset();
        m_packedCount = 0;
        m_changed.clear();
        m_markedChanged.clear();
        m_limit = limit;
    }
    // Takes over the given texts as slots 0 to limit; slots past the texts are empty, texts past
    // the limit are dropped.
    void adopt(PackedTexts&& texts, SlotIndex limit)
    {
        m_changed.clear();
        m_markedChanged.clear();
        texts.truncate(limit + 1);
        texts.squeeze();
        m_packedCount = texts.size();
        m_packed = std::make_shared<const PackedTexts>(std::move(texts));
        m_limit = limit;
    }
    // Keeps every slot up to the new limit; new slots are empty.
    void resizeTo(SlotIndex limit)
    {
        if (limit < m_limit) {
            for (auto i = m_changed.begin(); i != m_changed.end();)
                i = i->first > limit ? m_changed.erase(i) : std::next(i);
            m_packedCount = std::min(m_packedCount, limit + 1);
        }
        m_limit = limit;
    }

private:
    // Most slots are never stored anew: one bit each tells, so that reading them needs no lookup.
    bool isMarkedChanged(SlotIndex index) const
    {
        const auto at = static_cast<std::size_t>(index);
        return at < m_markedChanged.size() && m_markedChanged[at];
    }

    std::shared_ptr<const PackedTexts> m_packed;
    SlotIndex m_packedCount = 0;                      // the block's texts that are slots still
    std::unordered_map<SlotIndex, QString> m_changed; // stored since the texts were packed
    std::vector<bool> m_markedChanged;                // by index: whether m_changed may hold it
    SlotIndex m_limit = -1;
};

} // namespace tavrin
