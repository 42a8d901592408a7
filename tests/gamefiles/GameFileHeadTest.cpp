/*
 * Covers reading the start of a game file up to a byte limit, and the limits that go with each
 * file format. Real files are written into a temporary game folder, read back through
 * readGameFileHead, and for the limits passed on to the format readers, so a limit and its reader
 * are tested as a pair. A read that fails gives no value, which differs from a successful read of
 * no bytes. The table at the end covers how a text's name inside a game file becomes a file name.
 */
#include "support/GameFileBuilder.h"
#include "support/GameFolderFixture.h"
#include "support/TestMain.h"

#include "gamefiles/GameFiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace tavrin;
using namespace tavrin::test;

class GameFileHeadTest : public QObject
{
    Q_OBJECT

private slots:
    void readsAtMostTheLimit()
    {
        GameFolderFixture folder;
        const QByteArray bytes = QByteArray("0123456789");
        folder.writeFile(QStringLiteral("a.bin"), bytes);
        const QString path = folder.fileSystemPath(QStringLiteral("a.bin"));
        QCOMPARE(readGameFileHead(path, 4), bytes.first(4));
        // A limit beyond the end gives the ten bytes there are, without padding.
        QCOMPARE(readGameFileHead(path, 100), bytes);
        // Limit 0 and an empty file both give a value that holds no bytes; an optional without a
        // value would not compare equal here.
        QCOMPARE(readGameFileHead(path, 0), QByteArray());
        folder.writeFile(QStringLiteral("empty"), {});
        QCOMPARE(readGameFileHead(folder.fileSystemPath(QStringLiteral("empty")), 10),
                 QByteArray());
    }

    void whatCannotBeRead()
    {
        GameFolderFixture folder;
        QVERIFY(!readGameFileHead(folder.fileSystemPath(QStringLiteral("missing.cam")), 10));
        // A folder exists under its name but has no bytes to read, so existence alone must not
        // count as readable.
        QVERIFY(QDir(folder.fileSystemPath()).mkdir(QStringLiteral("SCENARIO")));
        QVERIFY(!readGameFileHead(folder.fileSystemPath(QStringLiteral("SCENARIO")), 10));
    }

#ifdef Q_OS_UNIX
    // A pipe named like a game file: reading it could wait for ever. The test holds it open for
    // writing, bytes waiting, so that a read that wrongly goes ahead returns rather than hangs.
    void aPipeIsNotRead()
    {
        GameFolderFixture folder;
        const QByteArray path = QFile::encodeName(folder.fileSystemPath(QStringLiteral("a.cam")));
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        // Opened for reading and writing, the pipe has a reader at once; opened for writing only,
        // without blocking, it would fail for lack of one.
        const int writer = ::open(path.constData(), O_RDWR | O_NONBLOCK);
        QVERIFY(writer >= 0);
        // Five bytes match the limit of 5 below, so a mistaken read would be filled at once.
        QCOMPARE(::write(writer, "bytes", 5), 5);
        const std::optional<QByteArray> head = readGameFileHead(QFile::decodeName(path), 5);
        ::close(writer);
        // The writer is closed before this check because QVERIFY leaves the method when it fails.
        QVERIFY(!head);
    }
#endif

    // Each file read through its limit reads as the whole file does: a limit too short would take
    // a fitting file for a truncated one, and a .cam one byte too long must still be seen.
    void limitsCoverTheLayouts()
    {
        GameFolderFixture folder;
        const QByteArray campaign = makeCampaignFile(campaignSteps({QStringLiteral("a.scn")}));
        const QByteArray scenario = makeScenarioFile(QStringLiteral("a.map"), 3, {}, 60000);
        const QByteArray equipment = makeEquipmentFile(65535);
        // A failed read becomes empty bytes, which the format readers refuse, so it shows up as a
        // failed check below.
        const auto head = [&](const QString& name, const QByteArray& bytes, qint64 limit) {
            folder.writeFile(name, bytes);
            return readGameFileHead(folder.fileSystemPath(name), limit).value_or(QByteArray());
        };

        QVERIFY(readCampaignFile(head("a.cam", campaign, campaignFileReadLimit())));
        // The limit has to reach at least one byte past the layout: cut off exactly at its end,
        // this file would look like a fitting one.
        QVERIFY(!readCampaignFile(head("long.cam", campaign + '\0', campaignFileReadLimit())));
        QCOMPARE(readScenarioFile(head("a.scn", scenario, scenarioFileReadLimit()))
                     .value_or(ScenarioFile{})
                     .map,
                 QStringLiteral("a.map"));
        QCOMPARE(readMapFile(head("a.map", makeMapFile(7, 8, 9), mapFileReadLimit()))
                     .value_or(MapFile{})
                     .picture,
                 7);
        // 65535 is the largest count a 16-bit word holds, so this is the longest set the limit has
        // to let through whole.
        QCOMPARE(readEquipmentFile(head("a.eqp", equipment, equipmentFileReadLimit()))
                     .value_or(EquipmentFile{})
                     .units,
                 65535);
        QVERIFY(!readEquipmentFile(head("long.eqp", equipment + '\0', equipmentFileReadLimit())));
    }

    void textFileNames_data()
    {
        QTest::addColumn<QString>("nameInFile");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("no suffix") << "DAK1int"
                                   << "DAK1int.txt";
        QTest::newRow("its suffix") << "dak1int.txt"
                                    << "dak1int.txt";
        QTest::newRow("its suffix in capitals") << "DAK1INT.TXT"
                                                << "DAK1INT.TXT";
        // Only a name without a suffix gets .txt added; this one does not become dak1.scn.txt.
        QTest::newRow("another suffix") << "dak1.scn"
                                        << "dak1.scn";
        // An empty name stays empty and does not turn into a file called ".txt".
        QTest::newRow("empty") << ""
                               << "";
    }

    void textFileNames()
    {
        QFETCH(QString, nameInFile);
        QFETCH(QString, fileName);
        QCOMPARE(textFileNameFor(nameInFile), fileName);
    }
};

TAVRIN_REGISTER_TEST(GameFileHeadTest)

#include "GameFileHeadTest.moc"
