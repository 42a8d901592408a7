#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace tavrin {

// A 64-bit check of a file's bytes, to tell whether a file is still the one written: the same
// on every system and processor, fed in any pieces. It tells accidents apart, not forgeries;
// the toolkit's own hashes are cryptographic and several times slower, and a campaign's
// scenario files are most of its bytes.
class ContentCheck
{
public:
    void add(const char* data, qsizetype size);
    // Eight bytes; the check of what was added so far.
    QByteArray result() const;

private:
    void addStripe(const char* stripe);

    std::array<quint64, 4> m_lanes = {0x60EA27EEADC0B5D6u, 0xC2B2AE3D27D4EB4Fu, 0u,
                                      0x61C8864E7A143579u};
    std::array<char, 32> m_pending{};
    qsizetype m_pendingSize = 0;
    quint64 m_length = 0;
};

// The check of a file's bytes; empty when it cannot be read.
QByteArray contentCheckOf(const QString& fileSystemPath);

} // namespace tavrin
