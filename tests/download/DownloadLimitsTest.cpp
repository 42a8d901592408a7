/*
 * Gives the add downloads it has to refuse and checks that the game folder comes out exactly as it
 * went in. The data rows pair a kind, which selects how the test body builds the download, with
 * the message expected for it. Trees of the game folder taken before and after the add are
 * compared, so a half-copied file or a forgotten staging folder fails the test. The remaining
 * tests cover a path where no file exists and the clearing of staging left by an add that was
 * stopped.
 */
#include "DownloadFixture.h"

#include "support/TestMain.h"

#include "holding/Texts.h"
#include "platform/text/OwnFileNames.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

class DownloadLimitsTest : public QObject
{
    Q_OBJECT

private slots:
    // The message need only be contained in the one shown. An empty message means that nothing may
    // be shown at all.
    void refusedDownloadLeavesTheGameFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");

        QTest::newRow("a bomb") << "bomb" << Texts::downloadBomb("Bomb.zip");
        QTest::newRow("a password") << "password" << Texts::downloadHasPassword("Secret.zip");
        QTest::newRow("a truncated zip") << "truncated"
                                         << "the download Cut.zip is damaged";
        QTest::newRow("not an archive") << "text"
                                        << "the download Notes.zip is damaged";
        // A damaged archive inside another is named by both: the outer file, a colon, then the
        // entry.
        QTest::newRow("a damaged zip inside") << "inner"
                                              << "the download Outer.zip:EQUIPMENT.ZIP is damaged";
        // The numbers in this row and the next must equal the limits set in the test body for
        // these kinds, as the message quotes them.
        QTest::newRow("too many entries")
            << "entries" << Texts::downloadTooManyEntries("Many.zip", 3);
        QTest::newRow("too big") << "size" << Texts::downloadTooBig("Big.zip", 1 << 20);
        QTest::newRow("cancelled") << "cancel" << QString();
    }

    void refusedDownloadLeavesTheGameFolder()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);

        DownloadFixture f;
        AddLimits limits;
        QString download;
        // Five entries, shared by the kinds that need an otherwise ordinary campaign.
        const QList<ArchiveItem> set = {{"Equip97.eqp", QByteArray(3000, 'e')},
                                        {"Names.txt", "names"},
                                        {"One.scn", "scenario"},
                                        {"One.txt", "text"},
                                        {"Readme.txt", "readme"}};
        if (kind == QLatin1String("bomb")) {
            // 40 MiB of zeros shrink to a few dozen KiB.
            download = f.downloadPath("Bomb.zip");
            // The limits keep their defaults here.
            QVERIFY(writeArchive(download, "zip", {{"Equip97.eqp", QByteArray(40 << 20, '\0')}}));
        } else if (kind == QLatin1String("password")) {
            download = f.downloadPath("Secret.zip");
            QVERIFY(writeArchive(download, "zip", set, "secret"));
        } else if (kind == QLatin1String("truncated")) {
            // A zip keeps its directory at the end, so half the bytes still begin like a zip but
            // have lost the list of entries.
            const QString whole = f.downloadPath("whole");
            QVERIFY(writeArchive(whole, "zip", set));
            QFile file(whole);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            download = f.writeDownload("Cut.zip", bytes.left(bytes.size() / 2));
        } else if (kind == QLatin1String("text")) {
            download = f.writeDownload("Notes.zip", "just some notes, not an archive\n");
        } else if (kind == QLatin1String("inner")) {
            // The outer zip is sound; the inner one has a zip's first four bytes and nothing
            // readable after them. The space after \x04 ends the escape: without it, the b of
            // broken would be taken as another hex digit.
            download = f.downloadPath("Outer.zip");
            QVERIFY(
                writeArchive(download, "zip",
                             {{"One.scn", "scenario"}, {"EQUIPMENT.ZIP", "PK\x03\x04 broken"}}));
        } else if (kind == QLatin1String("entries")) {
            // The set has five entries, two more than allowed.
            limits.entryCount = 3;
            download = f.downloadPath("Many.zip");
            QVERIFY(writeArchive(download, "zip", set));
        } else if (kind == QLatin1String("size")) {
            limits.totalSize = 1 << 20;
            download = f.downloadPath("Big.zip");
            // Twice the limit of 1 MiB. Noise hardly shrinks, so this download is not a bomb like
            // the zeros above and meets the size limit instead.
            QByteArray noise(2 << 20, Qt::Uninitialized);
            quint32 seed = 1;
            for (char& byte : noise) {
                seed = seed * 1103515245u + 12345u;
                // The top eight bits are taken because the low bits of such a generator repeat
                // quickly. The fixed seed gives the same bytes in each run; the first seed is
                // 0x41C67EA6, so the first byte is 0x41.
                byte = char(seed >> 24);
            }
            QVERIFY(writeArchive(download, "zip", {{"Equip97.eqp", noise}}));
        } else if (kind == QLatin1String("cancel")) {
            // keepGoing counts down before it compares: the first call leaves 1 and goes on, the
            // second reaches 0 and cancels.
            f.progress.callsLeft = 2;
            download = f.downloadPath("Cancelled.zip");
            QVERIFY(writeArchive(download, "zip", set));
        }
        // Taken once the download is made, just before the add. Downloads lie outside the game
        // folder and do not appear in it.
        const auto before = treeOf(f.folder.fileSystemPath());

        QVERIFY(!f.add(download, limits).added);
        QCOMPARE(treeOf(f.folder.fileSystemPath()), before);
        if (message.isEmpty()) {
            QCOMPARE(f.messages.messages, QStringList());
        } else {
            QCOMPARE(f.messages.messages.size(), 1);
            QVERIFY2(f.messages.messages.constFirst().contains(message),
                     qPrintable(f.messages.messages.constFirst()));
        }
    }

    void aDownloadThatIsGoneIsNamed()
    {
        DownloadFixture f;
        const QString download = f.downloadPath("Gone.zip");
        // The path lies in a folder that exists, but no file was written there.
        QVERIFY(!f.add(download).added);
        QCOMPARE(f.messages.messages,
                 QStringList{Texts::downloadNotFound(QDir::toNativeSeparators(download))});
    }

    // Only a folder that holds Tavrin's marker, and is no link, is taken for a staging folder.
    void aStoppedAddsStagingIsClearedByTheNext()
    {
        DownloadFixture f;
        f.folder.writeFile("Tavrin-adding-abc123/files/Equip97.eqp", "left by a kill");
        f.folder.writeFile("Tavrin-adding-abc123/" + ownNames::stagingMarker(), "marker");
        f.folder.writeFile("Tavrin-adding-mine/Notes.txt", "the player's own folder");
        QStringList kept{"Tavrin-adding-mine"};
#ifndef Q_OS_WIN // where a link to a folder is a shortcut file, not a folder
        // The link leads to a folder that does hold the marker, so being a link is the one thing
        // that keeps it from being cleared.
        QTemporaryDir outside;
        QFile marker(outside.filePath(ownNames::stagingMarker()));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        QVERIFY(QFile::link(outside.path(), f.folder.fileSystemPath("Tavrin-adding-link")));
        // Put first because the listing below is sorted by name, and link comes before mine.
        kept.prepend("Tavrin-adding-link");
#endif
        const QString download = f.downloadPath("Next.zip");
        QVERIFY(writeArchive(download, "zip", {{"Equip97.eqp", "set"}}));
        QVERIFY(f.add(download).added);
        QVERIFY(!f.folder.exists("Tavrin-adding-abc123"));
        QCOMPARE(f.folder.readFile("Tavrin-adding-mine/Notes.txt"), "the player's own folder");
#ifndef Q_OS_WIN
        QVERIFY(QFileInfo(f.folder.fileSystemPath("Tavrin-adding-link")).isSymLink());
        // The link could survive while the folder behind it was emptied, so the marker at its far
        // end is checked too.
        QVERIFY(QFile::exists(marker.fileName()));
#endif
        // System also lists links that lead nowhere, so the link would be seen even if its target
        // had gone. The comparison further shows that this add left no staging of its own.
        const QStringList top = QDir(f.folder.fileSystemPath())
                                    .entryList({"Tavrin-adding-*"}, QDir::Dirs | QDir::System);
        QCOMPARE(top, kept);
    }
};

TAVRIN_REGISTER_TEST(DownloadLimitsTest)

#include "DownloadLimitsTest.moc"
