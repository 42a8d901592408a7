/*
 * Packs texts one after another into a single malloc block, at one byte a character where all are
 * below 0x100 and at two otherwise. An append makes room behind the used bytes, writes there and
 * only then records the text's end, which is what makes it count. Starts follow from the end
 * before, rounded up by aligned, and m_wide lists the indexes of the two-byte texts. Growing or
 * squeezing may move the block, so a view from at() does not outlast a change.
 */
#include "platform/text/PackedTexts.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace tavrin {

namespace {
// The least a growth asks for, 131072 bytes, unless m_mostBytes sets a lower bound.
constexpr quint64 smallestBlock = 1 << 17;
} // namespace

PackedTexts PackedTexts::of(const QStringList& texts)
{
    PackedTexts packed;
    packed.reserveTexts(texts.size());
    for (const QString& text : texts)
        packed.append(text);
    return packed;
}

PackedTexts::~PackedTexts()
{
    std::free(m_bytes);
}

PackedTexts::PackedTexts(PackedTexts&& other) noexcept
{
    *this = std::move(other);
}

PackedTexts& PackedTexts::operator=(PackedTexts&& other) noexcept
{
    if (this != &other) {
        std::free(m_bytes);
        m_bytes = std::exchange(other.m_bytes, nullptr);
        m_used = std::exchange(other.m_used, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
        m_mostBytes = std::exchange(other.m_mostBytes, -1);
        m_ends = std::exchange(other.m_ends, {});
        m_wide = std::exchange(other.m_wide, {});
    }
    return *this;
}

bool PackedTexts::isWide(qsizetype index) const
{
    // The search needs m_wide in rising order, which holds because commit and keepRuns add indexes
    // as the texts come.
    return !m_wide.empty() && std::binary_search(m_wide.begin(), m_wide.end(), index);
}

QAnyStringView PackedTexts::at(qsizetype index) const
{
    if (index < 0 || index >= size())
        return {};
    const quint64 start = startOf(index);
    const quint64 end = endOf(index);
    if (end <= start)
        return {};
    const auto length = static_cast<qsizetype>(end - start);
    if (isWide(index))
        return QStringView(reinterpret_cast<const char16_t*>(m_bytes + start), length / 2);
    return QLatin1StringView(m_bytes + start, length);
}

void PackedTexts::growTo(quint64 bytes)
{
    if (bytes <= m_capacity)
        return;
    // Grown by half each time, which a large block does in place (the system moves its pages),
    // but never past the known bound.
    quint64 capacity = std::max({bytes, m_capacity + m_capacity / 2, smallestBlock});
    // With 200000 bytes held and 200010 needed, half as much again gives 300000, and a bound of
    // 250000 cuts that to 250000. A need above the bound is still met.
    if (m_mostBytes >= 0)
        capacity = std::max(bytes, std::min(capacity, quint64(m_mostBytes)));
    if (capacity > quint64(PTRDIFF_MAX))
        throw std::bad_alloc();
    // Kept apart from m_bytes until checked: a failed realloc leaves the old block valid and still
    // owned here.
    auto* grown = static_cast<char*>(std::realloc(m_bytes, capacity));
    if (!grown)
        throw std::bad_alloc();
    m_bytes = grown;
    m_capacity = capacity;
}

void PackedTexts::pushEnd(quint64 end)
{
    m_ends.push(end);
    m_used = end;
}

// Reserves two bytes for each character, as the width is known only at commit. Nothing is recorded
// yet, so commit must follow before any other append, which would write to the same place.
char16_t* PackedTexts::room(qsizetype maxCharacters)
{
    const quint64 start = aligned(m_used);
    growTo(start + 2 * static_cast<quint64>(maxCharacters));
    return reinterpret_cast<char16_t*>(m_bytes + start);
}

void PackedTexts::commit(qsizetype characters)
{
    const quint64 start = aligned(m_used);
    const auto* wide = reinterpret_cast<const char16_t*>(m_bytes + start);
    char16_t seen = 0;
    for (qsizetype i = 0; i < characters; ++i)
        seen |= wide[i];
    // The bits of all characters together stay below 0x100 only if each one does: é (0xE9) is
    // narrowed, while a single € (0x20AC) keeps the whole text wide.
    if (seen < 0x100) {
        // Narrowed in place: each byte lands at or before the character it comes from.
        for (qsizetype i = 0; i < characters; ++i) {
            // Read before the write, which for the first character lands on its own bytes. Going
            // upwards, later writes touch only characters already read.
            const char16_t c = wide[i];
            m_bytes[start + static_cast<quint64>(i)] = static_cast<char>(c);
        }
        pushEnd(start + static_cast<quint64>(characters));
        return;
    }
    // Must come before pushEnd, while size() is still this text's index.
    m_wide.push_back(size());
    pushEnd(start + 2 * static_cast<quint64>(characters));
}

void PackedTexts::append(QAnyStringView text)
{
    text.visit([this](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QLatin1StringView>) {
            const quint64 start = aligned(m_used);
            growTo(start + static_cast<quint64>(view.size()));
            if (!view.isEmpty())
                std::memcpy(m_bytes + start, view.data(), static_cast<size_t>(view.size()));
            pushEnd(start + static_cast<quint64>(view.size()));
        } else {
            // UTF-8 and UTF-16 both go on as UTF-16, and commit then picks the width.
            const QString copy = QAnyStringView(view).toString();
            char16_t* target = room(copy.size());
            if (!copy.isEmpty())
                std::memcpy(target, copy.utf16(), static_cast<size_t>(copy.size()) * 2);
            commit(copy.size());
        }
    });
}

void PackedTexts::appendEmpty(qsizetype count)
{
    if (count <= 0)
        return;
    // Rounded up first, so that the end recorded for these texts is not below their start.
    m_used = aligned(m_used);
    m_ends.pushRepeated(m_used, count);
}

// The runs must come in rising order without overlap, or moving one down could overwrite another
// still to be moved.
void PackedTexts::keepRuns(const std::vector<Run>& runs)
{
    // The texts are moved down in place: every text lands at or before where it was, at an even
    // offset as before, so a text of two bytes a character stays aligned. Their ends are made
    // anew beside the old ones, which tell where each run was.
    TextEnds ends;
    std::vector<qsizetype> wide;
    quint64 writtenEnd = 0;
    for (const Run& run : runs) {
        if (run.count == 0)
            continue;
        const qsizetype last = run.first + run.count - 1;
        const quint64 oldStart = run.first == 0 ? 0 : aligned(endOf(run.first - 1));
        const quint64 oldEnd = std::max(oldStart, endOf(last));
        const quint64 target = aligned(writtenEnd);
        if (oldEnd > oldStart && target != oldStart)
            std::memmove(m_bytes + target, m_bytes + oldStart,
                         static_cast<size_t>(oldEnd - oldStart));
        for (qsizetype k = run.first; k <= last; ++k) {
            if (isWide(k))
                wide.push_back(ends.size());
            // Shifts each end as far as its run moved: with oldStart 4 and target 0, ends of 10
            // and 13 become 6 and 9.
            writtenEnd = std::max(oldStart, endOf(k)) - oldStart + target;
            ends.push(writtenEnd);
        }
    }
    m_ends = std::move(ends);
    m_wide = std::move(wide);
    m_used = writtenEnd;
}

void PackedTexts::truncate(qsizetype count)
{
    if (count >= size())
        return;
    // Read before m_ends is cut.
    m_used = count == 0 ? 0 : endOf(count - 1);
    m_ends.truncate(count);
    while (!m_wide.empty() && m_wide.back() >= count)
        m_wide.pop_back();
}

void PackedTexts::squeeze()
{
    m_ends.squeeze();
    if (m_used == m_capacity)
        return;
    // Freed by hand, since realloc to zero bytes has no one meaning across C libraries.
    if (m_used == 0) {
        std::free(m_bytes);
        m_bytes = nullptr;
        m_capacity = 0;
        return;
    }
    // A failed shrink is no error: the larger block simply stays in use.
    if (auto* smaller = static_cast<char*>(std::realloc(m_bytes, m_used))) {
        m_bytes = smaller;
        m_capacity = m_used;
    }
}

void PackedTexts::clear()
{
    *this = PackedTexts();
}

} // namespace tavrin
