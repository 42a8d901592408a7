// Files are compared block by block: the verdict must not depend on where a block ends, and a
// difference far into a file must be found as surely as one at its start.
#include "support/TestMain.h"

#include "platform/files/ContentHash.h"
#include "platform/files/FileCompare.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;

namespace {

// More than two of the compare's blocks, so that the last one is a part of a block.
constexpr qsizetype sampleSize = 600 * 1024 + 3;

// The values repeat after 251 bytes, a prime that divides no power of two, so neighbouring blocks
// of such a size differ and a comparison of the wrong blocks would show.
QByteArray sample(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + 7) % 251);
    return bytes;
}

// Flips one bit in its own copy, so the caller's bytes stay as they were. at must lie inside
// bytes.
QByteArray changedAt(QByteArray bytes, qsizetype at)
{
    bytes[at] = char(bytes[at] ^ 0x20);
    return bytes;
}

} // namespace

// Lets a test table carry the enum and QFETCH read it back. The macro has to stand outside any
// namespace, hence the full name.
Q_DECLARE_METATYPE(tavrin::Likeness)

class FileCompareTest : public QObject
{
    Q_OBJECT

private slots:
    void filesAreComparedWholeInBlocks_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("other");
        QTest::addColumn<Likeness>("likeness");
        const QByteArray bytes = sample(sampleSize);
        QTest::newRow("the same") << bytes << bytes << Likeness::Same;
        QTest::newRow("both empty") << QByteArray() << QByteArray() << Likeness::Same;
        // Begins runs one way: the first file must be the shorter one and match the start of the
        // other. With the longer file first, as in the row that cuts the other short, the answer
        // is Differs.
        QTest::newRow("the other's first bytes")
            << bytes.first(300 * 1024 + 1) << bytes << Likeness::Begins;
        QTest::newRow("empty, before any bytes") << QByteArray() << bytes << Likeness::Begins;
        QTest::newRow("the other cut short")
            << bytes << bytes.first(sampleSize - 1) << Likeness::Differs;
        QTest::newRow("a byte changed in the first block")
            << changedAt(bytes, 0) << bytes << Likeness::Differs;
        QTest::newRow("a byte changed in the last block")
            << changedAt(bytes, sampleSize - 1) << bytes << Likeness::Differs;
        // The change is at byte 409599, the last of the shorter file, so that file must be
        // compared to its very end before the answer may be Begins.
        QTest::newRow("a byte changed in a shorter file's last byte")
            << changedAt(bytes.first(400 * 1024), 400 * 1024 - 1) << bytes << Likeness::Differs;
    }

    void filesAreComparedWholeInBlocks()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, other);
        QFETCH(Likeness, likeness);
        QTemporaryDir folder;
        const QString path = folder.filePath("file");
        const QString otherPath = folder.filePath("other");
        // Each QFile is closed at the end of its round, which hands its bytes to the file system
        // before the comparison reads them.
        for (const auto& [name, bytes] : {std::pair{path, file}, std::pair{otherPath, other}}) {
            QFile out(name);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
        }

        const Comparison comparison = compareFiles(path, otherPath);
        QCOMPARE(comparison.likeness, likeness);
        // For equal files the comparison also hands back a fingerprint, which must match a hash of
        // the same bytes computed here in one call.
        if (likeness == Likeness::Same) {
            ContentHash hash;
            hash.add(file);
            QVERIFY(comparison.same.exists);
            QCOMPARE(comparison.same.size, file.size());
            QCOMPARE(comparison.same.contentHash, hash.value());
        }
    }

    void whatIsNoRegularFileIsLikeNothing()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("file");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write("bytes") == 5);
        out.close();
        QVERIFY(QDir(folder.path()).mkdir("folder"));
        // A missing file or a folder on either side gives Differs; it is not taken for an empty
        // file, which would give Begins before other bytes.
        for (const auto& [one, other] : {std::pair{file, folder.filePath("missing")},
                                         std::pair{folder.filePath("missing"), file},
                                         std::pair{folder.filePath("folder"), file},
                                         std::pair{file, folder.filePath("folder")}})
            QCOMPARE(compareFiles(one, other).likeness, Likeness::Differs);
    }
};

TAVRIN_REGISTER_TEST(FileCompareTest)
#include "FileCompareTest.moc"
