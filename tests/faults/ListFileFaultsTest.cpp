// List files that are not what the program wrote: a folder in the list file's place, and
// bytes that another program wrote.
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/StockFiles.h"
#include "support/TestMain.h"

#include "gamefolder/LoadAtStartup.h"
#include "holding/Texts.h"
#include "registry/CampaignAssembly.h"
#include "registry/ReadListFile.h"
#include "registry/SaveAndReload.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// Builds the bytes directly, with no text conversion that could alter them. Quotes within an item
// are not escaped, so an item must not contain any. An empty item becomes two quotes and a line
// end, four bytes.
QByteArray quotedLines(const QList<QByteArray>& items)
{
    QByteArray bytes;
    for (const QByteArray& item : items)
        bytes.append('"' + item + "\"\r\n");
    return bytes;
}

// One record with the given title and first file, nine file slots in all, and the pending name.
QByteArray oneRecordFile(const QByteArray& title, const QByteArray& path)
{
    // The count includes its own line: count, title, nine files and pending name make 1 + 1 + 9 +
    // 1 = 12.
    QList<QByteArray> items{"12", title, path};
    for (int i = 0; i < 8; ++i)
        items.append(QByteArray());
    items.append(QByteArray());
    return quotedLines(items);
}

} // namespace

// The first test carries one run from startup through a failed save to a failed registration, and
// compares the folder's entries from before and after the last two. The second runs once per data
// row and takes that row's bytes through a read, an untouched save and a save after an edit.
class ListFileFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void folderInPlaceOfTheListFile()
    {
        GameFolderRun f({.stockSet = true});
        f.folder.writeFile("Camp/Equip97.eqp", "campaign");
        QVERIFY(QDir().mkdir(f.folder.fileSystemPath("Tavrin.txt")));
        const QString listFileMessage = Texts::listFileNotFound(f.folder.folderText());

        LoadAtStartup(f.holding);
        QCOMPARE(f.messages.messages, QStringList{listFileMessage});
        // An empty list still has two slots, the count and the pending title. Slot 2, set below,
        // is therefore the pending title, which the names list shows too.
        QCOMPARE(f.holding.SlotCount, 2);
        QCOMPARE(f.namesList.items, QStringList{""});
        // A list file that cannot be read must not keep startup from leaving the stock files in
        // place.
        for (const QString& name : stockFiles)
            QCOMPARE(f.folder.readFile(name), GameFolderFixture::stockContent(name));

        // A review edit's save: told twice, nothing written, the edit kept in memory.
        const QStringList entriesBefore = f.gameFolderEntries();
        f.messages.messages.clear();
        f.holding.Slots.set(2, QStringLiteral("Typed title"));
        SaveAndReload(f.holding);
        QCOMPARE(f.messages.messages, (QStringList{listFileMessage, listFileMessage}));
        QCOMPARE(f.holding.Slots(2), QStringLiteral("Typed title"));
        QCOMPARE(f.namesList.items, QStringList{"Typed title"});

        // A registration: told, and the assembled campaign still there to register.
        f.messages.messages.clear();
        f.holding.WorkFolder = f.folder.pathText("Camp");
        f.setupFiles.setPath(f.holding.error, f.holding.WorkFolder);
        f.setupFiles.select("Equip97.eqp");
        f.setupTitle.value = QStringLiteral("Typed title");
        AssembleCampaign(f.holding);
        RegisterCampaign(f.holding);
        QCOMPARE(f.messages.messages, QStringList{listFileMessage});
        QCOMPARE(f.holding.SlotCount, 2);
        QCOMPARE(f.holding.Slots(2), QStringLiteral("Typed title"));
        QCOMPARE(f.holding.Slots(3), f.folder.pathText("Camp") + "\\Equip97.eqp");
        QCOMPARE(f.setupTitle.value, QStringLiteral("Typed title"));

        QVERIFY(QFileInfo(f.folder.fileSystemPath("Tavrin.txt")).isDir());
        QVERIFY(QDir(f.folder.fileSystemPath("Tavrin.txt"))
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
        // The entries were taken after startup, so equal entries mean that neither failed save
        // left a new file behind.
        QCOMPARE(f.gameFolderEntries(), entriesBefore);
        QVERIFY(!f.holding.error.isSet());
    }

    // Here listedTitle is the title's bytes read one at a time as Windows-1252. In the first row
    // C3 B6, one letter in UTF-8, is listed as the two characters U+00C3 and U+00B6.
    void bytesWrittenByAnotherProgramAreSavedBackUnchanged_data()
    {
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("listedTitle");

        QTest::newRow("UTF-8 without a byte-order mark")
            << QByteArray(
                   "K\xC3\xB6nigstiger \xE2\x80\x93 \xD0\x9A\xD1\x83\xD1\x80\xD1\x81\xD0\xBA")
            << QByteArray("D:\\Spiele\\K\xC3\xB6nig\\Equip97.eqp")
            << QStringLiteral("K\u00C3\u00B6nigstiger \u00E2\u20AC\u201C "
                              "\u00D0\u0161\u00D1\u0192\u00D1\u20AC\u00D1\u0081\u00D0\u00BA");
        // Windows-1252 assigns no character to these five bytes. Each is listed as the control
        // character of the same number, 81 as U+0081, which keeps them distinct for saving back.
        QTest::newRow("bytes the code page leaves unassigned")
            << QByteArray("Odd \x81\x8D\x8F\x90\x9D bytes")
            << QByteArray("C:\\Camp\x81\\Equip\x9D.eqp")
            << QStringLiteral("Odd \u0081\u008D\u008F\u0090\u009D bytes");
        // The literal is split after \xDF because a hex escape takes in every hex digit that
        // follows, and the next letter, e, is one.
        QTest::newRow("the code page's own letters")
            << QByteArray("Stra\xDF"
                          "e nach K\xF6nigsberg \x80 \x96 \x9C")
            << QByteArray("C:\\Kampagne\xE9\\Equip97.eqp")
            << QStringLiteral("Stra\u00DFe nach K\u00F6nigsberg \u20AC \u2013 \u0153");
    }

    void bytesWrittenByAnotherProgramAreSavedBackUnchanged()
    {
        QFETCH(QByteArray, title);
        QFETCH(QByteArray, path);
        QFETCH(QString, listedTitle);
        GameFolderRun f;
        const QByteArray original = oneRecordFile(title, path);
        f.folder.writeListFileBytes(original);

        ReadListFile(f.holding);
        QVERIFY(f.messages.messages.isEmpty());
        QVERIFY(!f.holding.listFile.damaged);
        QCOMPARE(f.namesList.items, (QStringList{"", listedTitle}));

        SaveAndReload(f.holding);
        QVERIFY(f.messages.messages.isEmpty());
        QCOMPARE(f.folder.listFileBytes(), original);

        // An edit elsewhere leaves the record's bytes as they were.
        f.holding.Slots.set(12, QStringLiteral("Pending title"));
        SaveAndReload(f.holding);
        QVERIFY(f.messages.messages.isEmpty());
        const QByteArray saved = f.folder.listFileBytes();
        // Slot 12 is the pending name, the file's last line. It was empty in the original, so
        // leaving off four bytes, two quotes and the line end, keeps exactly the count and the
        // record.
        QVERIFY(saved.startsWith(original.left(original.size() - 4)));
        QVERIFY(saved.endsWith("\"Pending title\"\r\n"));
        QVERIFY(!f.folder.exists("Tavrin.txt.bak"));
    }
};

TAVRIN_REGISTER_TEST(ListFileFaultsTest)
#include "ListFileFaultsTest.moc"
