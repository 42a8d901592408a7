/*
 * Pins ContentCheck to fixed results and checks that the way the bytes are cut up has no effect on
 * them. The tests send their bytes through checkInPieces, which makes a new ContentCheck, adds the
 * pieces in order and takes the result at the end. Long inputs come from sample, which computes
 * them, so no data file is needed.
 */
#include "support/TestMain.h"

#include "platform/ContentCheck.h"

#include <QTest>

using namespace tavrin;

namespace {

QByteArray checkInPieces(const QByteArray& bytes, qsizetype piece)
{
    ContentCheck check;
    // The piece size must be above zero, or the loop never moves on. For 1000 bytes in pieces of
    // 999 it adds 999 and then 1; for empty input it adds nothing.
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        check.add(bytes.constData() + at, qMin(piece, bytes.size() - at));
    return check.result();
}

QByteArray sample(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + 7) % 251);
    return bytes;
}

} // namespace

class ContentCheckTest : public QObject
{
    Q_OBJECT

private slots:
    // A note written by one build is read by another, on another system: the check of given
    // bytes never changes.
    void theCheckOfGivenBytesStaysTheSame()
    {
        // The hex text gives the bytes lowest first: this one stands for the number
        // 0x9090306C6E91ED59.
        QCOMPARE(checkInPieces({}, 1).toHex(), QByteArray("59ed916e6c309090"));
        QCOMPARE(checkInPieces("Equip97.eqp", 64).toHex(), QByteArray("a9b75a412262b281"));
        QCOMPARE(checkInPieces(sample(100003), 4096).toHex(), QByteArray("82262d26d090a63d"));
    }

    void piecesOfAnySizeGiveTheSameCheck()
    {
        const QByteArray bytes = sample(1000);
        const QByteArray whole = checkInPieces(bytes, bytes.size());
        for (const qsizetype piece : {1, 3, 7, 31, 32, 33, 64, 999})
            QCOMPARE(checkInPieces(bytes, piece), whole);
    }

    void anyChangeChangesTheCheck()
    {
        const QByteArray bytes = sample(4096);
        const QByteArray original = checkInPieces(bytes, 512);
        for (const qsizetype at : {0, 31, 32, 2049, 4095}) {
            QByteArray changed = bytes;
            changed[at] = char(changed[at] ^ 1);
            QVERIFY2(checkInPieces(changed, 512) != original, qPrintable(QString::number(at)));
        }
        QVERIFY(checkInPieces(bytes.left(4095), 512) != original);
        QVERIFY(checkInPieces(bytes + '\0', 512) != original);
    }
};

TAVRIN_REGISTER_TEST(ContentCheckTest)

#include "ContentCheckTest.moc"
