#pragma once

#include "SlotArray.h"

#include <QString>

namespace tavrin {

// A record is ten consecutive slots: a name slot holding the campaign's title, then nine file
// slots. Name slots are 2, 12, 22, ...; the pending record's name slot is SlotCount.
constexpr SlotIndex firstNameSlot = 2;
constexpr SlotIndex slotsPerRecord = 10;
constexpr SlotIndex fileSlotsPerRecord = slotsPerRecord - 1;

// The name slot of the record with this number, counted from 0.
constexpr SlotIndex nameSlotOfRecord(qsizetype record)
{
    return firstNameSlot + slotsPerRecord * record;
}

// How many whole records lie before a name slot (before SlotCount: the registered ones).
constexpr qsizetype recordsBefore(SlotIndex nameSlot)
{
    return (nameSlot - firstNameSlot) / slotsPerRecord;
}

// How many records it takes to hold this many items, the last one perhaps in part.
constexpr qsizetype recordsHolding(qsizetype items)
{
    return (items + slotsPerRecord - 1) / slotsPerRecord;
}

constexpr bool isNameSlot(SlotIndex index)
{
    return (index - firstNameSlot) % slotsPerRecord == 0;
}

// An ascending run of slot indices, from first to last inclusive, every step apart.
class SlotRange
{
public:
    class Iterator
    {
    public:
        Iterator(SlotIndex index, SlotIndex step) : m_index(index), m_step(step) {}
        SlotIndex operator*() const { return m_index; }
        Iterator& operator++()
        {
            m_index += m_step;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return m_index < other.m_index; }

    private:
        SlotIndex m_index;
        SlotIndex m_step;
    };

    SlotRange(SlotIndex first, SlotIndex last, SlotIndex step = 1)
        : m_first(first), m_last(last), m_step(step)
    {}
    Iterator begin() const { return {m_first, m_step}; }
    Iterator end() const { return {m_last + 1, m_step}; }

private:
    SlotIndex m_first;
    SlotIndex m_last;
    SlotIndex m_step;
};

// The nine file slots of the record at nameSlot.
inline SlotRange fileSlotsOf(SlotIndex nameSlot)
{
    return {nameSlot + 1, nameSlot + fileSlotsPerRecord};
}

// The name slot and the file slots of the record at nameSlot.
inline SlotRange slotsOfRecord(SlotIndex nameSlot)
{
    return {nameSlot, nameSlot + fileSlotsPerRecord};
}

// The name slots from the first up to lastNameSlot inclusive.
inline SlotRange nameSlotsUpTo(SlotIndex lastNameSlot)
{
    return {firstNameSlot, lastNameSlot, slotsPerRecord};
}

// The name slot of the first record, up to lastNameSlot, that bears the title; -1 for none.
// The start sequence looks up to SlotLimit, the review up to SlotCount.
SlotIndex findRecord(const SlotArray& store, const QString& title, SlotIndex lastNameSlot);

// The first empty file slot of the record at nameSlot, or -1 when all nine are taken.
SlotIndex firstEmptyFileSlot(const SlotArray& store, SlotIndex nameSlot);

} // namespace tavrin
