#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <array>

namespace tavrin {

// A fast 64-bit hash of a byte stream, fed in pieces of any size: the same bytes give the same
// value however they are split, on every system and processor, so that a value one build
// wrote into a file is checked by another. It tells a file from an edited copy of itself; it is
// no defence against anyone who wants two files to look alike. The toolkit's own hashes are
// cryptographic and several times slower, and a campaign's scenario files are most of its bytes.
class ContentHash
{
public:
    void add(QByteArrayView bytes);
    quint64 value() const;

private:
    static constexpr qsizetype stripeSize = 32;
    void addStripes(const char* stripes, qsizetype count);

    std::array<quint64, 4> m_lanes = {0x60EA27EEADC0B5D6u, 0xC2B2AE3D27D4EB4Fu, 0u,
                                      0x61C8864E7A143579u};
    std::array<char, stripeSize> m_pending{};
    qsizetype m_pendingSize = 0;
    quint64 m_length = 0;
};

} // namespace tavrin
