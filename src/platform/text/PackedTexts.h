#pragma once

#include "platform/text/TextEnds.h"

#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace tavrin {

// Many texts, stored one after the other in one block, with where each ends: two and a half
// bytes and its characters per text, one byte each where all of them are Latin-1 (nearly every
// title and path), two bytes each otherwise; an empty text costs only its place among the ends.
// Texts are added at the end only. Every allocation that fails throws std::bad_alloc.
class PackedTexts
{
public:
    PackedTexts() = default;
    ~PackedTexts();
    PackedTexts(PackedTexts&& other) noexcept;
    PackedTexts& operator=(PackedTexts&& other) noexcept;
    PackedTexts(const PackedTexts&) = delete;
    PackedTexts& operator=(const PackedTexts&) = delete;

    // The texts of the list, in its order.
    static PackedTexts of(const QStringList& texts);

    qsizetype size() const { return m_ends.size(); }
    // Valid until the texts next change.
    QAnyStringView at(qsizetype index) const;

    // The block never grows past this many bytes (a bound known beforehand, such as twice the
    // size of the file the texts come from), so that it is not grown past what is needed.
    void setMostBytes(qsizetype bytes) { m_mostBytes = bytes; }
    // Room for this many bytes at once, so that filling the block never moves it.
    void reserveBytes(qsizetype bytes) { growTo(quint64(bytes)); }
    void reserveTexts(qsizetype texts) { m_ends.reserve(texts); }

    // Room at the end for a text of at most maxCharacters; write it there, then commit() the
    // length used. Nothing else may be added in between.
    char16_t* room(qsizetype maxCharacters);
    void commit(qsizetype characters);
    void append(QAnyStringView text);
    void appendEmpty(qsizetype count = 1);

    // A run of consecutive texts: the first one's index and how many.
    struct Run
    {
        qsizetype first = 0;
        qsizetype count = 0;
    };
    // Keeps only the texts of the runs, in their order; runs ascend and do not overlap.
    void keepRuns(const std::vector<Run>& runs);
    void truncate(qsizetype count);
    // Gives back the room past what the texts use (of their ends, only where it is a good part).
    void squeeze();
    void clear();

private:
    quint64 endOf(qsizetype index) const { return m_ends.at(index); }
    // Every text begins at an even offset, so that one of two bytes a character is aligned.
    static quint64 aligned(quint64 offset) { return (offset + 1) & ~quint64(1); }
    quint64 startOf(qsizetype index) const { return index == 0 ? 0 : aligned(endOf(index - 1)); }
    bool isWide(qsizetype index) const;
    void pushEnd(quint64 end);
    void growTo(quint64 bytes);

    char* m_bytes = nullptr;
    quint64 m_used = 0;
    quint64 m_capacity = 0;
    qsizetype m_mostBytes = -1;
    TextEnds m_ends;
    std::vector<qsizetype> m_wide; // the indices of the texts of two bytes a character, in order
};

} // namespace tavrin
