/*
 * Feeds downloads with one bad part to the add and checks that it refuses them, in most cases also
 * that the game folder is left as it was. The tests build an archive or a folder, take a Snapshot,
 * call the fixture's add and compare a second Snapshot with the first. Where the wording matters,
 * the messages the fixture collected are compared too. Each run of a test makes its own
 * DownloadFixture, so no files or messages pass from one row to the next.
 */
#include "DownloadFixture.h"

#include "support/TestMain.h"

#include "holding/Texts.h"

#include <QFileInfo>
#include <QHash>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// A download whose first entry is harmless and whose last one is not, so that a refusal has
// something staged to take back.
QString hostileDownload(DownloadFixture& f, const QString& format, const ArchiveItem& hostile)
{
    const ArchiveItem harmless{"Equip97.eqp", "set"};
    // This branch hands over just name and content, so the item's kind is lost. A row that needs a
    // link or a device has to name another format.
    if (format == QLatin1String("stored")) {
        return f.writeDownload(
            "Hostile.zip",
            storedZip({{harmless.name, harmless.content}, {hostile.name, hostile.content}}, true));
    }
    // The other formats go through writeArchive, which takes whole items with their kind. A failed
    // write gives an empty path, which the caller must check before using it.
    const QString path =
        f.downloadPath(format == QLatin1String("pax") ? "Hostile.tar" : "Hostile.zip");
    return writeArchive(path, format.toLatin1().constData(), {harmless, hostile}) ? path
                                                                                  : QString();
}

// Everything an add may touch: the game folder, the list file in it, and the folder above it,
// which a path leading out of it would reach (other programs write there too: only the name
// the rows use is looked for).
struct Snapshot
{
    explicit Snapshot(const DownloadFixture& f)
        : game(treeOf(f.folder.fileSystemPath())),
          aboveWritten(QFileInfo::exists(f.folder.fileSystemPath() + "/../evil.txt"))
    {}
    // Compares both members, so a file added, missing or changed by one byte makes two snapshots
    // differ.
    bool operator==(const Snapshot&) const = default;

    QMap<QString, QByteArray> game;
    bool aboveWritten;
};

// What the message gives as the reason, by row.
QString reasonFor(const QString& row)
{
    // The keys must equal the row tags of refusedEntryLeavesTheGameFolder_data letter for letter.
    // Where the text goes on after the colon, the row also checks that the message shows the
    // refused name.
    static const QHash<QString, QString> reasons = {
        {"../", "(it leads out of its folder): ../evil.txt"},
        {"../ deeper", "(it leads out of its folder)"},
        {"/abs", "(an absolute path)"},
        {"\\abs", "(an absolute path)"},
        {"UNC", "(an absolute path)"},
        {"C:\\", "(a drive or a stream name)"},
        {"C:x", "(a drive or a stream name)"},
        {"a : stream", "(a drive or a stream name)"},
        {"a device name", "(the name of a device): sub/NUL.txt"},
        {"the console's input", "(the name of a device): CONIN$"},
        {"the console's output", "(the name of a device): sub/CONOUT$.txt"},
        {"a character Windows forbids", "(a character a file name cannot hold)"},
        {"a name too long", "(the name is too long)"},
        {"a link", "(a link): Names.txt"},
        {"a hard link", "(a hard link): Names.txt"},
        {"a device", "(a device): Names.txt"},
    };
    // A missing key must not give an empty string: every message contains that, so a row without a
    // reason here would pass unnoticed.
    return reasons.value(row, QStringLiteral("<no reason for this row>"));
}

} // namespace

// Qt Test runs each private slot as a test and first calls the slot of the same name with _data,
// if there is one, to fill its rows. Rename such a pair together.
class HostileDownloadTest : public QObject
{
    Q_OBJECT

private slots:
    void refusedEntryLeavesTheGameFolder_data()
    {
        using Kind = ArchiveItem::Kind;
        // The kind travels as an int and is cast back to ArchiveItem::Kind in the test.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("content");

        QTest::newRow("../") << "stored" << QByteArray("../evil.txt") << int(Kind::File)
                             << QByteArray("x");
        // Goes down into a and then up twice, so it ends at the same ../evil.txt as the row
        // before, though the name doesn't start with dots.
        QTest::newRow("../ deeper")
            << "stored" << QByteArray("a/../../evil.txt") << int(Kind::File) << QByteArray("x");
        QTest::newRow("/abs") << "stored" << QByteArray("/evil.txt") << int(Kind::File)
                              << QByteArray("x");
        QTest::newRow("\\abs") << "stored" << QByteArray("\\evil.txt") << int(Kind::File)
                               << QByteArray("x");
        QTest::newRow("C:\\") << "stored" << QByteArray("C:\\evil.txt") << int(Kind::File)
                              << QByteArray("x");
        QTest::newRow("C:x") << "stored" << QByteArray("C:evil.txt") << int(Kind::File)
                             << QByteArray("x");
        QTest::newRow("UNC") << "stored" << QByteArray("\\\\server\\share\\evil.txt")
                             << int(Kind::File) << QByteArray("x");
        QTest::newRow("a : stream")
            << "stored" << QByteArray("Equip97.eqp:hidden") << int(Kind::File) << QByteArray("x");
        QTest::newRow("a device name")
            << "stored" << QByteArray("sub/NUL.txt") << int(Kind::File) << QByteArray("x");
        QTest::newRow("the console's input")
            << "stored" << QByteArray("CONIN$") << int(Kind::File) << QByteArray("x");
        QTest::newRow("the console's output")
            << "stored" << QByteArray("sub/CONOUT$.txt") << int(Kind::File) << QByteArray("x");
        QTest::newRow("a character Windows forbids")
            << "stored" << QByteArray("what?.txt") << int(Kind::File) << QByteArray("x");
        // 304 characters in all. The + binds tighter than <<, so the name and its ending go in as
        // one value.
        QTest::newRow("a name too long")
            << "stored" << QByteArray(300, 'a') + ".txt" << int(Kind::File) << QByteArray("x");
        // In this row and the two after it the name is an ordinary one, so the refusal has to come
        // from the entry's kind.
        QTest::newRow("a link") << "zip" << QByteArray("Names.txt") << int(Kind::SymbolicLink)
                                << QByteArray("/etc/passwd");
        QTest::newRow("a hard link")
            << "pax" << QByteArray("Names.txt") << int(Kind::HardLink) << QByteArray("Equip97.eqp");
        QTest::newRow("a device") << "pax" << QByteArray("Names.txt") << int(Kind::Device)
                                  << QByteArray();
    }

    void refusedEntryLeavesTheGameFolder()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, name);
        QFETCH(int, kind);
        QFETCH(QByteArray, content);

        DownloadFixture f;
        const QString download =
            hostileDownload(f, format, {name, content, ArchiveItem::Kind(kind)});
        // Without this, an archive that could not be written would look like a refused one.
        QVERIFY(!download.isEmpty());
        // Taken once the download is written, so that only what the add does can make a
        // difference.
        const Snapshot before(f);
        const QByteArray listFile = f.folder.listFileBytes();

        QVERIFY(!f.add(download).added);
        QVERIFY(Snapshot(f) == before);
        QCOMPARE(f.folder.listFileBytes(), listFile);
        // Must come before the constFirst calls, which need a list that isn't empty; a failed
        // QCOMPARE leaves the test here.
        QCOMPARE(f.messages.messages.size(), 1);
        QVERIFY2(f.messages.messages.constFirst().startsWith("Nothing was added"),
                 qPrintable(f.messages.messages.constFirst()));
        QCOMPARE(f.holding.SlotCount, 12); // still one record
        QVERIFY2(f.messages.messages.constFirst().contains(reasonFor(QTest::currentDataTag())),
                 qPrintable(f.messages.messages.constFirst()));
    }

    // An archive inside the download unpacks into a folder named after it: that name is checked
    // as an entry's is.
    void anInnerArchivesFolderNameIsChecked_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("reason");
        // The folder's name is the file's without its last .zip: "...zip" gives "..", ".. .zip"
        // ends in a space, "Set..zip" gives "Set.", "Sub/.zip" leaves nothing and "..zip" gives a
        // single dot.
        QTest::newRow("...zip") << QByteArray("...zip") << "it leads out of its folder";
        QTest::newRow(".. .zip") << QByteArray(".. .zip")
                                 << "a file name cannot end in a dot or a space";
        QTest::newRow("Set..zip") << QByteArray("Set..zip")
                                  << "a file name cannot end in a dot or a space";
        QTest::newRow(".zip") << QByteArray("Sub/.zip") << "it has no name";
        QTest::newRow("..zip") << QByteArray("..zip") << "it unpacks into a folder with no name";
        QTest::newRow("CONOUT$.zip") << QByteArray("CONOUT$.zip") << "the name of a device";
    }

    void anInnerArchivesFolderNameIsChecked()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, reason);
        DownloadFixture f;
        // A sound archive with an ordinary entry, so that only the name it is stored under can be
        // refused.
        const QByteArray inner = storedZip({{"One.scn", "scenario"}}, true);
        const QString download = hostileDownload(f, "stored", {name, inner});
        const Snapshot before(f);
        QVERIFY(!f.add(download).added);
        QVERIFY(Snapshot(f) == before);
        // The whole list is compared, so a second message would fail the row as well.
        QCOMPARE(f.messages.messages,
                 QStringList{Texts::downloadEntryRefused("Hostile.zip", name, reason)});
    }

    // The archive library warns of data whose check fails and hands it out: such a download is
    // refused, and nothing of it is kept.
    void damagedDataRefusesTheDownload()
    {
        DownloadFixture f;
        // Stored entries are not compressed, so the content can be found in the zip as plain
        // bytes.
        QByteArray zip = storedZip({{"Equip97.eqp", "set"}, {"One.scn", "scenario bytes"}}, true);
        const qsizetype data = zip.indexOf("scenario bytes");
        QVERIFY(data > 0);
        // One letter changes and the length stays, so the zip's structure still holds and just the
        // entry's checksum no longer fits. The damaged entry is the second, after a sound one.
        zip[data] = 'S';
        const QString download = f.writeDownload("Damaged.zip", zip);
        const Snapshot before(f);
        QVERIFY(!f.add(download).added);
        QVERIFY(Snapshot(f) == before);
        QCOMPARE(f.messages.messages.size(), 1);
        // Built without a reason and cut by three characters, so only the start of the message is
        // compared, not the reason it gives.
        QVERIFY2(f.messages.messages.constFirst().startsWith(
                     Texts::downloadDamaged("Damaged.zip", {}).chopped(3)),
                 qPrintable(f.messages.messages.constFirst()));
    }

    // A folder dropped that is the game folder, holds it or lies inside it would be copied into
    // itself.
    void aFolderThatTouchesTheGameFolderIsRefused_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("the game folder") << QString();
        QTest::newRow("a folder inside it") << "Dropped";
        QTest::newRow("a folder that holds it") << "..";
    }

    void aFolderThatTouchesTheGameFolderIsRefused()
    {
        QFETCH(QString, relative);
        DownloadFixture f;
        // Makes the folder that the "Dropped" row names, before the snapshot is taken.
        f.folder.writeFile("Dropped/Equip97.eqp", "set");
        // cleanPath resolves the dots in the text: /a/game/.. becomes /a, the folder that holds
        // the game folder. The message is expected to show this cleaned path.
        const QString folder = QDir::cleanPath(f.folder.fileSystemPath() + '/' + relative);
        const Snapshot before(f);
        AddLimits few;
        few.entryCount = 5; // should the check fail, the add stops soon
        QVERIFY(!f.add(folder, few).added);
        QVERIFY(Snapshot(f) == before);
        QCOMPARE(f.messages.messages,
                 QStringList{Texts::downloadHoldsGameFolder(QDir::toNativeSeparators(folder))});
    }

    // A file of no bytes gets the message for something that is no archive, not the one for a
    // damaged download.
    void anEmptyFileIsNoArchive()
    {
        DownloadFixture f;
        const QString download = f.writeDownload("Empty.zip", {});
        QVERIFY(!f.add(download).added);
        QCOMPARE(f.messages.messages, QStringList{Texts::downloadNotAnArchive("Empty.zip")});
    }

    // The entry's path and content are plain; its name is what gets it refused. The wording of the
    // message is not checked here.
    void aNoteOfTavrinsOwnIsRefused()
    {
        DownloadFixture f;
        const QString download =
            f.writeDownload("Forged.zip", storedZip({{"Tavrin-added.txt", "forged"}}, false));
        const Snapshot before(f);
        QVERIFY(!f.add(download).added);
        QVERIFY(Snapshot(f) == before);
    }
};

// The .moc include has to stay below the class: it holds the code moc generates for a Q_OBJECT
// class declared in a .cpp file, and that code needs the full definition.
TAVRIN_REGISTER_TEST(HostileDownloadTest)

#include "HostileDownloadTest.moc"
