/*
 * Hashes a byte stream to 64 bits in four lanes, one 32-byte stripe at a time. add() mixes whole
 * stripes and holds back the rest, always under 32 bytes, for the next call. value() finishes on
 * copies of the lanes, so more bytes may be added afterwards.
 */
#include "ContentHash.h"

#include <cstring>

namespace tavrin {

namespace {
constexpr quint64 multiplier = 0x9FB21C651E98DF25ULL;

quint64 rotate(quint64 value, int bits)
{
    // bits must be 1 to 63: shifting by 64 is undefined.
    return (value << bits) | (value >> (64 - bits));
}

quint64 mix(quint64 value)
{
    value ^= value >> 32;
    value *= multiplier;
    value ^= value >> 29;
    value *= multiplier;
    return value ^ (value >> 32);
}
} // namespace

void ContentHash::mixStripe(const unsigned char* stripe)
{
    for (int lane = 0; lane < 4; ++lane) {
        quint64 word;
        // Copied because stripe may be unaligned; the word takes the processor's byte order, and
        // so does the hash.
        std::memcpy(&word, stripe + 8 * lane, sizeof word);
        m_lanes[lane] = rotate((m_lanes[lane] ^ word) * multiplier, 31);
    }
}

void ContentHash::add(QByteArrayView bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    qsizetype size = bytes.size();
    m_length += static_cast<quint64>(size);
    // With 20 bytes held and 50 added, 12 complete the stripe, 32 are mixed directly and 6 are
    // held.
    if (m_tailSize > 0) {
        const qsizetype taken = qMin<qsizetype>(stripeSize - m_tailSize, size);
        std::memcpy(m_tail + m_tailSize, data, static_cast<size_t>(taken));
        m_tailSize += static_cast<int>(taken);
        data += taken;
        size -= taken;
        if (m_tailSize < stripeSize)
            return;
        mixStripe(m_tail);
        m_tailSize = 0;
    }
    for (; size >= stripeSize; data += stripeSize, size -= stripeSize)
        mixStripe(data);
    std::memcpy(m_tail, data, static_cast<size_t>(size));
    m_tailSize = static_cast<int>(size);
}

quint64 ContentHash::value() const
{
    quint64 lanes[4];
    std::memcpy(lanes, m_lanes, sizeof lanes);
    unsigned char last[stripeSize] = {};
    std::memcpy(last, m_tail, static_cast<size_t>(m_tailSize));
    for (int lane = 0; lane < 4; ++lane) {
        quint64 word;
        std::memcpy(&word, last + 8 * lane, sizeof word);
        lanes[lane] = rotate((lanes[lane] ^ word) * multiplier, 31);
    }
    // Zero padding makes "a" and "a" plus a zero byte the same stripe; the length separates them.
    quint64 result = m_length * multiplier;
    for (const quint64 lane : lanes)
        result = mix(result ^ lane);
    return result;
}

} // namespace tavrin
