/*
 * Pins the content hash to fixed values, then checks that it depends on the bytes alone and not on
 * how they were split into calls of add. The tests feed generated bytes through one helper that
 * cuts them into pieces, so the same content can be hashed with different piece sizes.
 */
#include "support/TestMain.h"

#include "platform/files/ContentHash.h"

#include <QTest>

using namespace tavrin;

namespace {

// piece must be above zero, or the loop would not advance; empty input makes no call of add.
quint64 hashInPieces(const QByteArray& bytes, qsizetype piece)
{
    ContentHash hash;
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        hash.add(QByteArrayView(bytes).sliced(at, qMin(piece, bytes.size() - at)));
    return hash.value();
}

// The pattern starts 7, 138, 18 and repeats after 251 bytes, a prime, so it does not line up with
// power-of-two blocks.
QByteArray sample(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + 7) % 251);
    return bytes;
}

} // namespace

class ContentHashTest : public QObject
{
    Q_OBJECT

private slots:
    // A note written by one build is read by another, on another system: the hash of given
    // bytes never changes.
    void theHashOfGivenBytesStaysTheSame()
    {
        QCOMPARE(hashInPieces({}, 1), 0x9090306C6E91ED59u);
        QCOMPARE(hashInPieces("Equip97.eqp", 64), 0x81B26222415AB7A9u);
        QCOMPARE(hashInPieces(sample(100003), 4096), 0x3DA690D0262D2682u);
    }

    void piecesOfAnySizeGiveTheSameHash()
    {
        const QByteArray bytes = sample(1000);
        const quint64 whole = hashInPieces(bytes, bytes.size());
        for (const qsizetype piece : {1, 3, 7, 31, 32, 33, 64, 999})
            QCOMPARE(hashInPieces(bytes, piece), whole);
    }

    void anyChangeChangesTheHash()
    {
        const QByteArray bytes = sample(4096);
        const quint64 original = hashInPieces(bytes, 512);
        for (const qsizetype at : {0, 31, 32, 2049, 4095}) {
            QByteArray changed = bytes;
            changed[at] = char(changed[at] ^ 1);
            QVERIFY2(hashInPieces(changed, 512) != original, qPrintable(QString::number(at)));
        }
        QVERIFY(hashInPieces(bytes.left(4095), 512) != original);
        // A zero byte added at the end must count as well.
        QVERIFY(hashInPieces(bytes + '\0', 512) != original);
    }
};

TAVRIN_REGISTER_TEST(ContentHashTest)

#include "ContentHashTest.moc"
