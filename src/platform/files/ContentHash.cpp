/*
 * Hashes a stream in stripes of 32 bytes, each feeding one 8-byte word to each of four lanes.
 * Bytes that do not fill a stripe wait in m_pending for the next add(). value() folds lanes,
 * length and waiting bytes together without changing them, so more may be added afterwards. Any
 * change to the arithmetic makes hashes already stored stop matching.
 */
#include "platform/files/ContentHash.h"

#include <QtEndian>

#include <cstring>

namespace tavrin {

namespace {

constexpr quint64 prime1 = 0x9E3779B185EBCA87u;
constexpr quint64 prime2 = 0xC2B2AE3D27D4EB4Fu;
constexpr quint64 prime3 = 0x165667B19E3779F9u;

constexpr quint64 rotateLeft(quint64 value, int bits)
{
    // bits must lie between 1 and 63: a shift by 64 is undefined.
    return (value << bits) | (value >> (64 - bits));
}

constexpr quint64 mix(quint64 lane, quint64 word)
{
    return rotateLeft(lane + word * prime2, 31) * prime1;
}

quint64 wordAt(const char* bytes)
{
    // Reads at any alignment and in a fixed byte order, so big-endian processors get the same
    // words.
    return qFromLittleEndian<quint64>(bytes);
}

} // namespace

void ContentHash::addStripes(const char* stripes, qsizetype count)
{
    // The lanes in locals: stored through the member array, each would be written back and
    // read again after every word, since the bytes read might be that array.
    quint64 lane0 = m_lanes[0];
    quint64 lane1 = m_lanes[1];
    quint64 lane2 = m_lanes[2];
    quint64 lane3 = m_lanes[3];
    for (const char* stripe = stripes; count > 0; --count, stripe += stripeSize) {
        lane0 = mix(lane0, wordAt(stripe));
        lane1 = mix(lane1, wordAt(stripe + 8));
        lane2 = mix(lane2, wordAt(stripe + 16));
        lane3 = mix(lane3, wordAt(stripe + 24));
    }
    m_lanes = {lane0, lane1, lane2, lane3};
}

void ContentHash::add(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    const char* data = bytes.data();
    qsizetype size = bytes.size();
    m_length += quint64(size);
    if (m_pendingSize > 0) {
        // With 20 bytes waiting and 50 added, 12 complete the stripe, the next 32 are hashed
        // straight from the input, and 6 wait.
        const qsizetype taken = qMin(size, qsizetype(m_pending.size()) - m_pendingSize);
        std::memcpy(m_pending.data() + m_pendingSize, data, size_t(taken));
        m_pendingSize += taken;
        data += taken;
        size -= taken;
        if (m_pendingSize < qsizetype(m_pending.size()))
            return;
        addStripes(m_pending.data(), 1);
        m_pendingSize = 0;
    }
    const qsizetype whole = size / stripeSize;
    addStripes(data, whole);
    data += whole * stripeSize;
    size -= whole * stripeSize;
    std::memcpy(m_pending.data(), data, size_t(size));
    m_pendingSize = size;
}

quint64 ContentHash::value() const
{
    quint64 hash = rotateLeft(m_lanes[0], 1) + rotateLeft(m_lanes[1], 7) +
                   rotateLeft(m_lanes[2], 12) + rotateLeft(m_lanes[3], 18);
    // The stream's whole length goes in, not just that of the tail.
    hash ^= m_length * prime3;
    qsizetype at = 0;
    // A tail of 13 bytes is taken as one word, then five single bytes.
    for (; at + 8 <= m_pendingSize; at += 8)
        hash = rotateLeft(hash ^ mix(0, wordAt(m_pending.data() + at)), 27) * prime1 + prime3;
    // Without the cast, bytes above 127 would be negative where char is signed, and the hash would
    // differ between processors.
    for (; at < m_pendingSize; ++at)
        hash = rotateLeft(hash ^ (quint8(m_pending[at]) * prime3), 11) * prime1;
    // Multiplying carries bits only upwards; the shifts bring the high ones back down.
    hash ^= hash >> 33;
    hash *= prime2;
    hash ^= hash >> 29;
    hash *= prime3;
    hash ^= hash >> 32;
    return hash;
}

} // namespace tavrin
