#pragma once

#include <QStringView>

#include <vector>

namespace tavrin {

// Many texts, stored one after the other in one block of characters, with where each ends:
// four bytes and its characters per text, and an empty text costs only its four bytes. Texts
// are added at the end only. Every allocation that fails throws std::bad_alloc.
class PackedTexts
{
public:
    PackedTexts() = default;
    ~PackedTexts();
    PackedTexts(PackedTexts&& other) noexcept;
    PackedTexts& operator=(PackedTexts&& other) noexcept;
    PackedTexts(const PackedTexts&) = delete;
    PackedTexts& operator=(const PackedTexts&) = delete;

    qsizetype size() const { return static_cast<qsizetype>(m_ends.size()); }
    // Valid until the texts next change.
    QStringView at(qsizetype index) const;

    // The characters' block never grows past this many (a bound known beforehand, such as the
    // size of the file the texts come from), so that it is not grown past what is needed.
    void setMostCharacters(qsizetype characters) { m_mostCharacters = characters; }
    // Room for this many characters at once, so that filling the block never moves it.
    void reserveCharacters(qsizetype characters) { growTo(quint64(characters)); }
    void reserveTexts(qsizetype texts) { m_ends.reserve(static_cast<size_t>(texts)); }

    // Room at the end for a text of at most maxCharacters; write it there, then commit() the
    // length used. Nothing else may be added in between.
    char16_t* room(qsizetype maxCharacters);
    void commit(qsizetype characters);
    void append(QStringView text);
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
    // Gives back the room past what the texts use.
    void squeeze();
    void clear();

private:
    quint64 endOf(qsizetype index) const;
    quint64 startOf(qsizetype index) const { return index == 0 ? 0 : endOf(index - 1); }
    void pushEnd(quint64 end);
    void growTo(quint64 characters);

    char16_t* m_chars = nullptr;
    quint64 m_used = 0;
    quint64 m_capacity = 0;
    qsizetype m_mostCharacters = -1;
    std::vector<quint32> m_ends; // the low 32 bits of where each text ends
    // The indices at which the end passes another multiple of 2^32, in order; empty unless the
    // texts hold more than 4 Gi characters.
    std::vector<qsizetype> m_wraps;
};

} // namespace tavrin
