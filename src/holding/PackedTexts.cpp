/*
 * Stores texts back to back in one malloc block and finds each by its end, its start being the end
 * of the text before. Writing goes through room(), which may move the block, then commit(), which
 * advances m_used and records the end. Ends keep only 32 bits; m_wraps lists the indices where the
 * upper part rises, and endOf() rebuilds the full offset from both.
 */
#include "PackedTexts.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace tavrin {

namespace {
constexpr quint64 smallestBlock = 1 << 16;
} // namespace

PackedTexts::~PackedTexts()
{
    std::free(m_chars);
}

// The source stays usable as an empty store without a bound; its vectors are cleared so that
// size() agrees with its null block.
PackedTexts::PackedTexts(PackedTexts&& other) noexcept
    : m_chars(std::exchange(other.m_chars, nullptr)), m_used(std::exchange(other.m_used, 0)),
      m_capacity(std::exchange(other.m_capacity, 0)),
      m_mostCharacters(std::exchange(other.m_mostCharacters, -1)), m_ends(std::move(other.m_ends)),
      m_wraps(std::move(other.m_wraps))
{
    other.m_ends.clear();
    other.m_wraps.clear();
}

PackedTexts& PackedTexts::operator=(PackedTexts&& other) noexcept
{
    if (this != &other) {
        std::free(m_chars);
        m_chars = std::exchange(other.m_chars, nullptr);
        m_used = std::exchange(other.m_used, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
        m_mostCharacters = std::exchange(other.m_mostCharacters, -1);
        m_ends = std::move(other.m_ends);
        m_wraps = std::move(other.m_wraps);
        other.m_ends.clear();
        other.m_wraps.clear();
    }
    return *this;
}

quint64 PackedTexts::endOf(qsizetype index) const
{
    quint64 end = m_ends[static_cast<size_t>(index)];
    // Each m_wraps entry at or below index adds 2^32: with entries 5 and 5, index 4 adds nothing
    // and index 5 adds twice 2^32.
    if (!m_wraps.empty()) {
        const auto passed =
            std::upper_bound(m_wraps.begin(), m_wraps.end(), index) - m_wraps.begin();
        end += static_cast<quint64>(passed) << 32;
    }
    return end;
}

QStringView PackedTexts::at(qsizetype index) const
{
    if (index < 0 || index >= size())
        return {};
    const quint64 start = startOf(index);
    return QStringView(m_chars + start, static_cast<qsizetype>(endOf(index) - start));
}

void PackedTexts::growTo(quint64 characters)
{
    if (characters <= m_capacity)
        return;
    // Grown by half each time, which a large block does in place (the system moves its pages),
    // but never past the known bound.
    quint64 capacity = std::max({characters, m_capacity + m_capacity / 2, smallestBlock});
    // The bound trims only the spare room, never the request. From a capacity of 100000, a request
    // for 100001 aims at 150000; a bound of 120000 cuts that to 120000.
    if (m_mostCharacters >= 0)
        capacity = std::max(characters, std::min(capacity, quint64(m_mostCharacters)));
    if (capacity > quint64(PTRDIFF_MAX) / sizeof(char16_t))
        throw std::bad_alloc();
    auto* grown = static_cast<char16_t*>(std::realloc(m_chars, capacity * sizeof(char16_t)));
    // A failed realloc leaves the old block allocated, so m_chars is replaced only after this
    // check and the stored texts survive the throw.
    if (!grown)
        throw std::bad_alloc();
    m_chars = grown;
    m_capacity = capacity;
}

void PackedTexts::pushEnd(quint64 end)
{
    // Read before the push, while size() - 1 is still the previous text.
    const quint64 previous = m_ends.empty() ? 0 : endOf(size() - 1);
    m_ends.push_back(static_cast<quint32>(end));
    // One entry for each multiple of 2^32 passed, so a text that passes two is listed twice.
    for (quint64 wraps = (end >> 32) - (previous >> 32); wraps > 0; --wraps)
        m_wraps.push_back(size() - 1);
}

char16_t* PackedTexts::room(qsizetype maxCharacters)
{
    growTo(m_used + static_cast<quint64>(maxCharacters));
    return m_chars + m_used;
}

void PackedTexts::commit(qsizetype characters)
{
    m_used += static_cast<quint64>(characters);
    pushEnd(m_used);
}

void PackedTexts::append(QStringView text)
{
    char16_t* target = room(text.size());
    // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
    if (!text.isEmpty())
        std::memcpy(target, text.utf16(), static_cast<size_t>(text.size()) * sizeof(char16_t));
    commit(text.size());
}

void PackedTexts::appendEmpty(qsizetype count)
{
    // Empty texts end where the last one did, so no multiple of 2^32 is passed and m_wraps needs
    // no entry.
    m_ends.insert(m_ends.end(), static_cast<size_t>(count), static_cast<quint32>(m_used));
}

void PackedTexts::keepRuns(const std::vector<Run>& runs)
{
    // Moved down in place: every text lands at or before where it was.
    std::vector<qsizetype> wraps;
    qsizetype written = 0;
    quint64 writtenEnd = 0;
    quint64 lastReadEnd = 0; // the old end of the last text read
    qsizetype lastRead = -1;
    for (const Run& run : runs) {
        if (run.count == 0)
            continue;
        const qsizetype last = run.first + run.count - 1;
        // When runs touch, the entry before this run may already be overwritten, so its old end
        // comes from lastReadEnd. Otherwise it is still intact, as written never overtakes the
        // reading. With ends 3, 5, 9, 10 and runs keeping texts 1 and 3, the new ends are 2 and 3.
        const quint64 oldStart = run.first == 0              ? 0
                                 : run.first - 1 == lastRead ? lastReadEnd
                                                             : endOf(run.first - 1);
        const quint64 oldEnd = endOf(last);
        if (oldEnd > oldStart)
            std::memmove(m_chars + writtenEnd, m_chars + oldStart,
                         static_cast<size_t>(oldEnd - oldStart) * sizeof(char16_t));
        quint64 previousEnd = writtenEnd;
        for (qsizetype k = run.first; k <= last; ++k) {
            const quint64 end = endOf(k) - oldStart + writtenEnd;
            for (quint64 w = (end >> 32) - (previousEnd >> 32); w > 0; --w)
                wraps.push_back(written);
            m_ends[static_cast<size_t>(written++)] = static_cast<quint32>(end);
            previousEnd = end;
        }
        writtenEnd += oldEnd - oldStart;
        lastReadEnd = oldEnd;
        lastRead = last;
    }
    m_ends.resize(static_cast<size_t>(written));
    // Replaced only now, because endOf() needed the old entries throughout the loop.
    m_wraps = std::move(wraps);
    m_used = writtenEnd;
}

void PackedTexts::truncate(qsizetype count)
{
    if (count >= size())
        return;
    // Taken before the vectors shrink, since endOf() reads both.
    m_used = count == 0 ? 0 : endOf(count - 1);
    m_ends.resize(static_cast<size_t>(count));
    while (!m_wraps.empty() && m_wraps.back() >= count)
        m_wraps.pop_back();
}

void PackedTexts::squeeze()
{
    m_ends.shrink_to_fit();
    if (m_used == m_capacity)
        return;
    // Freed by hand, because realloc to size zero has no dependable result.
    if (m_used == 0) {
        std::free(m_chars);
        m_chars = nullptr;
        m_capacity = 0;
        return;
    }
    // If shrinking fails, the old block and its capacity simply stay.
    if (auto* smaller = static_cast<char16_t*>(std::realloc(m_chars, m_used * sizeof(char16_t)))) {
        m_chars = smaller;
        m_capacity = m_used;
    }
}

void PackedTexts::clear()
{
    *this = PackedTexts();
}

} // namespace tavrin
