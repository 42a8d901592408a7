/*
 * Compares findByte with the C library's memchr over many ranges of a short text, then checks
 * bytes with the top bit set. Both take the first match in a half-open range, and the pointers
 * themselves are compared.
 */
#include "support/TestMain.h"

#include "platform/text/ByteSearch.h"

#include <QTest>

#include <cstring>

using namespace tavrin;

class ByteSearchTest : public QObject
{
    Q_OBJECT

private slots:
    // Every start and length around the 16-byte blocks, the wanted byte at every place, twice
    // or not at all, found where the C library finds it.
    void findsWhatMemchrFinds()
    {
        QByteArray bytes(80, 'a');
        for (int wantedAt = -1; wantedAt < bytes.size(); ++wantedAt) {
            QByteArray text = bytes;
            if (wantedAt >= 0) {
                text[wantedAt] = '"';
                // The second quote sits 17 bytes on, past one whole block, and wraps round: with
                // wantedAt 70 it lands at 7, ahead of the first.
                text[(wantedAt + 17) % text.size()] = '"';
            }
            const char* data = text.constData();
            for (int from = 0; from <= 20; ++from) {
                for (int end = from; end <= text.size(); ++end) {
                    // memchr gives null for no match, also when from equals end, so findByte must
                    // return null there and not the end pointer.
                    const void* expected = std::memchr(data + from, '"', size_t(end - from));
                    QVERIFY2(findByte(data + from, data + end, '"') == expected,
                             qPrintable(QStringLiteral("at %1, from %2 to %3")
                                            .arg(wantedAt)
                                            .arg(from)
                                            .arg(end)));
                }
            }
        }
    }

    void findsBytesAboveSeven()
    {
        // Such bytes are negative where char is signed. The 30 letters fill places 0 to 29, which
        // puts 0x81 at 30 and 0xff at 31.
        const QByteArray text = QByteArray(30, 'a') + "\x81\xff";
        QCOMPARE(findByte(text.constData(), text.constEnd(), '\xff'), text.constData() + 31);
        QCOMPARE(findByte(text.constData(), text.constEnd(), '\x81'), text.constData() + 30);
    }
};

TAVRIN_REGISTER_TEST(ByteSearchTest)

#include "ByteSearchTest.moc"
