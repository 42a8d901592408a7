/*
 * Runs small archives, made by the support helpers in temporary folders, through ArchiveReader and
 * compares the result as lines of text. Most checks go through readOut, which opens the archive,
 * steps from entry to entry and has dataOf drain a file's blocks before the next step. The damaged
 * and misnamed archives come from storedZip and storedRar, whose bytes the tests control, and
 * withByteChanged spoils a single byte in them. Where the reader's error text or encryption marks
 * matter, the tests drive the reader themselves.
 */
#include "support/ArchiveBuilder.h"
#include "support/FolderTree.h"
#include "support/TestMain.h"
#include "support/WorkingFolder.h"

#include "platform/archive/ArchiveReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// Other leaves the switch for the shared return at the end, so a value outside the enumeration
// would also read as "other".
QString kindName(ArchiveEntry::Kind kind)
{
    switch (kind) {
    case ArchiveEntry::Kind::File:
        return QStringLiteral("file");
    case ArchiveEntry::Kind::Folder:
        return QStringLiteral("folder");
    case ArchiveEntry::Kind::SymbolicLink:
        return QStringLiteral("link");
    case ArchiveEntry::Kind::HardLink:
        return QStringLiteral("hard link");
    case ArchiveEntry::Kind::Other:
        break;
    }
    return QStringLiteral("other");
}

// A file entry's data as its blocks place it, a gap between them read as zeros; empty and
// damaged set when a block fails.
QByteArray dataOf(ArchiveReader& reader, bool& damaged)
{
    QByteArray data;
    const char* block = nullptr;
    qint64 offset = 0;
    // The sign of the size steers the loop: 0 ends the data, a negative size is a failure and
    // drops what was gathered so far, and a positive one is a block to place.
    for (;;) {
        const qint64 size = reader.readBlock(block, offset);
        if (size == 0)
            return data;
        if (size < 0) {
            damaged = true;
            return {};
        }
        // With 3 bytes gathered and a block at offset 8, five zeros are added first. Without them
        // left(8) would give just the 3 bytes and the block would land too early.
        if (offset > data.size())
            data.append(QByteArray(offset - data.size(), '\0'));
        data = data.left(offset) + QByteArray(block, size);
    }
}

// What reading an archive to its end gives, one line per entry ("file Camp/One.scn 8: scenario",
// "folder Camp/", "file Bad.txt 8: damaged"), and how it ended: "end", "failed" or "not opened:"
// with the library's reason.
QStringList readOut(const QString& path)
{
    ArchiveReader reader(path);
    if (!reader.open())
        return {QStringLiteral("not opened: ") + reader.errorText()};
    QStringList lines;
    ArchiveEntry entry;
    for (;;) {
        // The entry's data has to be read before the next call to next, because readBlock takes no
        // entry and works on the one the reader stands at.
        const ArchiveReader::Step step = reader.next(entry);
        if (step == ArchiveReader::Step::End)
            return lines << QStringLiteral("end");
        if (step == ArchiveReader::Step::Failed)
            return lines << QStringLiteral("failed");
        QString line = kindName(entry.kind) + QLatin1Char(' ') + entry.name;
        if (entry.encrypted)
            line += QStringLiteral(" encrypted");
        // Folders, links and other kinds get no size and no data in their line. An encrypted file
        // is still read, so its line would carry both marks.
        if (entry.kind == ArchiveEntry::Kind::File) {
            bool damaged = false;
            const QByteArray data = dataOf(reader, damaged);
            // The size is the one the entry states, not the number of bytes read, which is why a
            // damaged file of 8 bytes still shows as "8: damaged".
            line += QStringLiteral(" %1: ").arg(entry.size) +
                    (damaged ? QStringLiteral("damaged") : QString::fromUtf8(data));
        }
        lines.append(line);
    }
}

// A name as the archive library gives it here: on Windows it turns a stored backslash into a
// slash.
QString asReadHere(QString name)
{
#ifdef Q_OS_WIN
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
    return name;
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Flips one bit in the first byte of the last place where the given bytes occur, so "bad data"
// becomes "Bad data". The length stays the same, and a checksum stored for the old bytes no longer
// fits. Bytes that do not contain the text come back unchanged.
QByteArray withByteChanged(QByteArray bytes, const QByteArray& within)
{
    const qsizetype at = bytes.lastIndexOf(within);
    if (at >= 0)
        bytes[at] = char(bytes.at(at) ^ 0x20);
    return bytes;
}

// The set covers a folder with its own entry, a folder (SCENARIO) that appears just in a file's
// path, and a file without data. A name ending in a slash marks a folder.
const QList<QPair<QByteArray, QByteArray>> campaignEntries{{"Camp/", ""},
                                                           {"Camp/Equip97.eqp", "set"},
                                                           {"Camp/SCENARIO/One.scn", "scenario"},
                                                           {"Empty.txt", ""}};

QList<ArchiveItem> asItems(const QList<QPair<QByteArray, QByteArray>>& entries)
{
    QList<ArchiveItem> items;
    for (const auto& [name, content] : entries)
        items.append({name, content,
                      name.endsWith('/') ? ArchiveItem::Kind::Folder : ArchiveItem::Kind::File});
    return items;
}

} // namespace

// The archive reader: every format a download comes in read entry by entry, data the library
// cannot vouch for refused, and nothing ever written.
class ArchiveReaderTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row's format is the name handed to writeArchive and also the file's suffix, so the
    // archives are called Camp.7zip or Camp.pax; "rar" is the exception that storedRar builds.
    void readsEachFormatEntryByEntry_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("read");
        const QStringList read{"folder Camp/", "file Camp/Equip97.eqp 3: set",
                               "file Camp/SCENARIO/One.scn 8: scenario",
                               "file Empty.txt 0: ", "end"};
        QTest::newRow("zip") << "zip" << read;
        // 7z keeps the entries without data after the others.
        QTest::newRow("7z") << "7zip" << QStringList{read[1], read[2], read[3], read[0], read[4]};
        QTest::newRow("tar") << "pax" << read;
        QStringList rar = read;
        rar[0] = QStringLiteral("folder Camp"); // RAR stores a folder's name without the slash
        QTest::newRow("RAR") << "rar" << rar;
    }

    void readsEachFormatEntryByEntry()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, read);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Camp.") + format);
        if (format == QLatin1String("rar"))
            QVERIFY(writeBytes(path, storedRar(campaignEntries)));
        else
            QVERIFY(writeArchive(path, qPrintable(format), asItems(campaignEntries)));
        QCOMPARE(readOut(path), read);
    }

    // Links show up by their own name and kind: readOut does not print the target, and a link is
    // not read as the file it points to.
    void namesLinksAndDevicesAsStored()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Links.tar");
        QVERIFY(writeArchive(path, "pax",
                             {{"Camp\\Equip97.eqp", "set"},
                              {"Camp/Link", "../Elsewhere", ArchiveItem::Kind::SymbolicLink},
                              {"Camp/Twin", "Camp\\Equip97.eqp", ArchiveItem::Kind::HardLink},
                              {"Camp/Console", "", ArchiveItem::Kind::Device}}));
        // asReadHere may be given the whole line, since the stored name holds its one backslash.
        QCOMPARE(readOut(path),
                 QStringList({asReadHere("file Camp\\Equip97.eqp 3: set"), "link Camp/Link",
                              "hard link Camp/Twin", "other Camp/Console", "end"}));
    }

    // A name without the zip's UTF-8 flag is in the DOS code page of the old zip programs, or
    // UTF-8 where its bytes are that.
    void namesAreReadInTheirMakersCodePage_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("utf8Flag");
        QTest::addColumn<QString>("name"); // none: the archive is refused for its name
        QTest::newRow("flagged UTF-8")
            << QByteArray("Blitzkrieg \xc3\xa4.txt") << true << QStringLiteral("Blitzkrieg ä.txt");
        // The byte 0x84 cannot begin a UTF-8 character, so this name cannot pass for UTF-8 and
        // falls to the DOS code page, where 0x84 is ä and 0x82 is é.
        QTest::newRow("DOS code page") << QByteArray("Blitzkrieg \x84\\R\x82sum\x82.txt") << false
                                       << QStringLiteral("Blitzkrieg ä\\Résumé.txt");
        // 0xff occurs nowhere in UTF-8. The flag promises UTF-8, so the name is refused rather
        // than tried in the DOS code page.
        QTest::newRow("flagged UTF-8 that is none")
            << QByteArray("Bad \xff\xfe.txt") << true << QString();
        // The bytes c3 a9 form a valid UTF-8 é, and this wins over the two separate characters the
        // DOS code page would give.
        QTest::newRow("unflagged UTF-8")
            << QByteArray("R\xc3\xa9sum\xc3\xa9.txt") << false << QStringLiteral("Résumé.txt");
    }

    void namesAreReadInTheirMakersCodePage()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, utf8Flag);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath("Names.zip");
        QVERIFY(writeBytes(path, storedZip({{stored, "text"}}, utf8Flag)));
        if (name.isEmpty()) {
            QCOMPARE(readOut(path), QStringList({"failed"}));
            // readOut reports a failed step without its reason, so a second reader walks to the
            // same failure to get at the error text.
            ArchiveReader reader(path);
            ArchiveEntry entry;
            QVERIFY(reader.open());
            QCOMPARE(reader.next(entry), ArchiveReader::Step::Failed);
            QCOMPARE(reader.errorText(),
                     QStringLiteral("the name of an entry cannot be read as text"));
            return;
        }
        QCOMPARE(readOut(path), QStringList({"file " + asReadHere(name) + " 4: text", "end"}));
    }

    void damagedArchivesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("read");
        const QList<QPair<QByteArray, QByteArray>> entries{{"Good.txt", "good"},
                                                           {"Bad.txt", "bad data"}};
        // The library warns of a wrong CRC and hands the data out all the same.
        QTest::newRow("zip with a wrong CRC")
            << withByteChanged(storedZip(entries, false), "bad data")
            << QStringList{"file Good.txt 4: good", "file Bad.txt 8: damaged", "end"};
        QTest::newRow("RAR with a wrong CRC")
            << withByteChanged(storedRar(entries), "bad data")
            << QStringList{"file Good.txt 4: good", "file Bad.txt 8: damaged", "end"};
        const QByteArray rar = storedRar(entries);
        // Keeps the first 3 of the 8 data bytes. The header is whole, so the entry is still listed
        // with its size; its data then fails, and so does the step after it.
        QTest::newRow("RAR cut short inside an entry")
            << rar.left(rar.indexOf("bad data") + 3)
            << QStringList{"file Good.txt 4: good", "file Bad.txt 8: damaged", "failed"};
        // The signature is enough for the archive to open, but no entry header follows, so the
        // first step fails.
        QTest::newRow("a zip's first bytes alone")
            << QByteArray("PK\x03\x04", 4) << QStringList{"failed"};
        // The changed byte lies in the name, inside the header, so the step itself fails and
        // Bad.txt gets no line at all.
        QTest::newRow("RAR with a damaged header")
            << withByteChanged(rar, "Bad.txt") << QStringList{"file Good.txt 4: good", "failed"};
    }

    void damagedArchivesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, read);
        QTemporaryDir dir;
        const QString path = dir.filePath("Damaged");
        QVERIFY(writeBytes(path, bytes));
        // An expected failure applies to the next check that runs, so it has to stay directly
        // before the comparison. Should the library begin to check this CRC, the row is reported
        // as an unexpected pass.
        QEXPECT_FAIL("RAR with a wrong CRC",
                     "The archive library (3.6) does not check a stored RAR entry's CRC", Abort);
        QCOMPARE(readOut(path), read);
    }

    // The reader is given no password. The entry's name and its encrypted mark can be had without
    // one, so next succeeds and the refusal comes with the first block.
    void encryptedEntriesAreMarkedAndNotRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Locked.zip");
        QVERIFY(writeArchive(path, "zip", {{"Equip97.eqp", "set"}}, "secret"));
        ArchiveReader reader(path);
        QVERIFY(reader.open());
        ArchiveEntry entry;
        QCOMPARE(reader.next(entry), ArchiveReader::Step::Entry);
        QVERIFY(entry.encrypted);
        QVERIFY(reader.isEncrypted());
        const char* data = nullptr;
        qint64 offset = 0;
        QCOMPARE(reader.readBlock(data, offset), qint64(-1));
    }

    void whatIsNoArchiveIsNotOpened_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // none: no such file
        QTest::newRow("no such file") << QByteArray();
        QTest::newRow("a text") << QByteArray("Just a readme, not an archive.\r\n");
    }

    void whatIsNoArchiveIsNotOpened()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("Download.zip");
        if (!bytes.isEmpty())
            QVERIFY(writeBytes(path, bytes));
        // The wording of the reason is left open; the test asks for a single line with some text
        // after the prefix.
        const QStringList read = readOut(path);
        QCOMPARE(read.size(), 1);
        QVERIFY2(read.constFirst().startsWith("not opened: ") &&
                     read.constFirst().size() > QStringLiteral("not opened: ").size(),
                 qPrintable(read.join('\n')));
    }

    // Names that lead out of a folder, and links anywhere, are only read: nothing appears
    // beside the archive, in the current folder or above it.
    void readingWritesNothing()
    {
        QTemporaryDir top;
        // Current lies two levels down so that names leading upwards stay within the compared
        // tree: from Current, "../Up.txt" would land in Downloads, and Camp/Out pointing to
        // "../.." would carry Through.txt there too.
        QVERIFY(QDir(top.path()).mkpath("Downloads/Current"));
        const QString zip = top.filePath("Downloads/Escape.zip");
        const QString tar = top.filePath("Downloads/Escape.tar");
        QVERIFY(writeBytes(zip, storedZip({{"../Up.txt", "up"},
                                           {"Camp/../../Upper.txt", "upper"},
                                           {"/Rooted.txt", "rooted"}},
                                          false)));
        QVERIFY(writeArchive(tar, "pax",
                             {{"Camp/", "", ArchiveItem::Kind::Folder},
                              {"Camp/Out", "../..", ArchiveItem::Kind::SymbolicLink},
                              {"Camp/Out/Through.txt", "through"}}));
        // Taken after both archives are written, so they belong to the state before and after
        // alike.
        const QMap<QString, QByteArray> before = treeOf(top.path());
        {
            WorkingFolder current(top.filePath("Downloads/Current"));
            // Four lines are three entries and the closing line, which shows that none of these
            // names stopped the reading early.
            QCOMPARE(readOut(zip).size(), 4);
            QCOMPARE(readOut(tar).size(), 4);
        }
        QCOMPARE(treeOf(top.path()), before);
    }
};

TAVRIN_REGISTER_TEST(ArchiveReaderTest)
#include "ArchiveReaderTest.moc"
