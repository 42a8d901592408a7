#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace tavrin {

// A fast 64-bit hash of a byte stream, fed in pieces of any size: the same bytes give the same
// value however they are split. It tells a file from an edited copy of itself; it is no
// defence against anyone who wants two files to look alike.
class ContentHash
{
public:
    void add(QByteArrayView bytes);
    quint64 value() const;

private:
    void mixStripe(const unsigned char* stripe);

    static constexpr int stripeSize = 32;
    quint64 m_lanes[4] = {0x9E3779B97F4A7C15ULL, 0xC2B2AE3D27D4EB4FULL, 0x165667B19E3779F9ULL,
                          0x27D4EB2F165667C5ULL};
    unsigned char m_tail[stripeSize] = {};
    int m_tailSize = 0;
    quint64 m_length = 0;
};

} // namespace tavrin
