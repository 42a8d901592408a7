/*
 * Checks how list files are read and written as items through SequentialFile: a file is opened,
 * items are read or written one after another, and closing ends the work. Tests write bytes and
 * read items, write items and look at the bytes, or do both and compare. Failures of the handle or
 * the file land in the shared ErrorState, while text the file cannot hold is reported by the
 * SequentialFile itself and leaves the old file in place. Further tests cover the fingerprint and
 * stamp by which a file is recognised as the one last written or read.
 */
#include "support/GameFolderFixture.h"
#include "support/TestMain.h"

#include "platform/files/ErrorState.h"
#include "platform/files/SequentialFile.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// The end is tested before each read, because a read past it sets an error. A file that failed to
// open skips the loop, so the result is an empty list and the reason is in error.
QStringList readAllItems(const QString& pathText, ErrorState& error)
{
    SequentialFile file(error);
    file.openForReading(pathText);
    QStringList items;
    while (file.isOpen() && !file.atEnd()) {
        QString item;
        file.readItem(item);
        items.append(item);
    }
    file.close();
    return items;
}

// The double quote is left out because it would end the quoted item early. That leaves 223 bytes,
// and each byte above 0x22 sits one place lower than its value minus 0x20.
QByteArray everyByteFrom0x20()
{
    QByteArray bytes;
    for (int value = 0x20; value <= 0xFF; ++value) {
        if (value != '"')
            bytes.append(static_cast<char>(value));
    }
    return bytes;
}

} // namespace

class ListFileItemsTest : public QObject
{
    Q_OBJECT

private slots:
    void readsItemsByTheReadingRule_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("quoted comma")
            << QByteArray("\"Bulge, 1944\"\r\n") << QStringList{"Bulge, 1944"};
        QTest::newRow("leading spaces") << QByteArray("   \"x\"\r\n") << QStringList{"x"};
        QTest::newRow("quoted keeps spaces") << QByteArray("\"  x  \"\r\n") << QStringList{"  x  "};
        // Spaces around an unquoted item are dropped, unlike those inside quotes in the row above.
        QTest::newRow("unquoted trimmed")
            << QByteArray("  plain text  \r\n") << QStringList{"plain text"};
        QTest::newRow("unquoted comma splits") << QByteArray("a,b\r\n") << QStringList{"a", "b"};
        QTest::newRow("empty quoted") << QByteArray("\"\"\r\n\"\"\r\n") << QStringList{"", ""};
        // A line with nothing on it still counts as an item, an empty one; skipping it would shift
        // the items after it.
        QTest::newRow("empty line") << QByteArray("\r\nx\r\n") << QStringList{"", "x"};
        // The item ends at the second quote, so it is Tiger with its space. What is left of the
        // line, Ace and North, is thrown away, and reading goes on with the next line.
        QTest::newRow("quote inside cuts the item")
            << QByteArray("\"Tiger \"Ace\" North\"\r\n\"next\"\r\n")
            << QStringList{"Tiger ", "next"};
        // Here the skipped text ends at the comma, and a further item starts behind it. That item
        // does not open with a quote, so it is read as unquoted text and keeps its final quote as
        // a character.
        QTest::newRow("quote then comma gives a further item")
            << QByteArray("\"Tiger \"Ace\", North\"\r\n") << QStringList{"Tiger ", "North\""};
        QTest::newRow("text after closing quote skipped")
            << QByteArray("\"a\" junk\r\n\"b\"\r\n") << QStringList{"a", "b"};
        QTest::newRow("quoted item across line break")
            << QByteArray("\"first\r\nsecond\"\r\n\"z\"\r\n")
            << QStringList{"first\r\nsecond", "z"};
        QTest::newRow("line feeds only") << QByteArray("\"x\"\n\"y\"\n") << QStringList{"x", "y"};
        QTest::newRow("no final line break") << QByteArray("\"2\"") << QStringList{"2"};
        // Without a closing quote the end of the file ends the item; this is no error, and the
        // line break stays in the text.
        QTest::newRow("unclosed quote runs to the end")
            << QByteArray("\"open\r\nrest") << QStringList{"open\r\nrest"};
        QTest::newRow("number unquoted") << QByteArray("12\r\n") << QStringList{"12"};
    }

    void readsItemsByTheReadingRule()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, items);
        GameFolderFixture folder;
        folder.writeListFileBytes(bytes);
        ErrorState error;
        QCOMPARE(readAllItems(folder.pathText("Tavrin.txt"), error), items);
        QVERIFY(!error.isSet());
    }

    void writtenItemsReadBackWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("comma") << QStringLiteral("Bulge, Ardennes, 1944");
        QTest::newRow("line break") << QStringLiteral("Two\r\nlines");
        QTest::newRow("spaces around") << QStringLiteral("  padded  ");
        QTest::newRow("empty") << QString();
        QTest::newRow("path") << QStringLiteral("C:\\Games\\PG2\\Camp\\Equip97.eqp");
    }

    void writtenItemsReadBackWhole()
    {
        QFETCH(QString, text);
        GameFolderFixture folder;
        ErrorState error;
        SequentialFile file(error);
        file.openForWriting(folder.pathText("Tavrin.txt"));
        file.writeItem(text);
        // A second item shows that the first one ended where it should: a comma or line break that
        // split the text would push this one out of place.
        file.writeItem(QStringLiteral("after"));
        file.close();
        QVERIFY(!error.isSet());
        QCOMPARE(readAllItems(folder.pathText("Tavrin.txt"), error), (QStringList{text, "after"}));
    }

    void everyCodePageByteSurvivesUnchanged()
    {
        const QByteArray bytes = everyByteFrom0x20();
        GameFolderFixture folder;
        const QByteArray original = "\"" + bytes + "\"\r\n";
        folder.writeListFileBytes(original);
        ErrorState error;
        const QStringList items = readAllItems(folder.pathText("Tavrin.txt"), error);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].size(), bytes.size());
        // The index is 128 - 32 - 1 = 95: the bytes start at 0x20 and the quote is missing before
        // this one.
        QCOMPARE(items[0].at(0x80 - 0x20 - 1), QChar(0x20AC)); // the euro sign

        SequentialFile file(error);
        file.openForWriting(folder.pathText("Tavrin.txt"));
        // Writing the decoded item must restore the original bytes, so no two of them may share a
        // character and none may be lost in decoding.
        file.writeItem(items[0]);
        file.close();
        QVERIFY(!error.isSet());
        QCOMPARE(folder.listFileBytes(), original);
    }

    // The store hands over most texts as Latin-1 views and empty ones as empty UTF-8 views;
    // they are checked eight bytes at a time, so a quote or a byte past ASCII is looked for both
    // in the whole words and in the bytes after them.
    void storedViewsAreWrittenAsTheFileHoldsThem_data()
    {
        QTest::addColumn<QByteArray>("latin1");
        QTest::addColumn<bool>("refused");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("shorter than a word") << QByteArray("Kursk") << false;
        QTest::newRow("path") << QByteArray("C:\\Games\\PG2\\Campaign12\\File0.txt") << false;
        QTest::newRow("accent in the words") << QByteArray("J\xE4ger, Kursk 1943") << false;
        // Two words of eight cover the first 16 bytes, and the accent is at index 16 of 20, so
        // only the check of the remaining bytes can meet it. The quote in the last row is at index
        // 19 for the same reason.
        QTest::newRow("accent after the words") << QByteArray("Kursk, Kharkov J\xE4ger") << false;
        QTest::newRow("quote in the words") << QByteArray("The \"Ace\" of Kursk") << true;
        QTest::newRow("quote after the words") << QByteArray("Kursk, Kharkov 1943\"") << true;
    }

    void storedViewsAreWrittenAsTheFileHoldsThem()
    {
        QFETCH(QByteArray, latin1);
        QFETCH(bool, refused);
        GameFolderFixture folder;
        folder.writeListFile({"2", ""});
        // The old content is kept for comparison because a refused write must leave the file as it
        // was, even though the empty item before the refused one was acceptable.
        const QByteArray before = folder.listFileBytes();
        ErrorState error;
        SequentialFile file(error);
        file.openForWriting(folder.pathText("Tavrin.txt"));
        file.writeItem(QUtf8StringView());
        file.writeItem(QLatin1StringView(latin1));
        file.close();
        QVERIFY(!error.isSet());
        QCOMPARE(file.writeRefused(), refused);
        // Latin-1 and the code page agree on every byte from 0xA0 on.
        QCOMPARE(folder.listFileBytes(), refused ? before : "\"\"\r\n\"" + latin1 + "\"\r\n");
    }

    // An item longer than the write's buffer goes out on its own, between the buffered ones, and
    // is counted in what the write says it wrote.
    void itemLongerThanTheBufferIsWrittenInItsPlace()
    {
        // 3 << 20 is 3145728 characters. With quotes and line breaks, and the two short items, the
        // whole file comes to 3145751 bytes, which the fingerprint's size must match.
        const QString longItem(3 << 20, QLatin1Char('x'));
        GameFolderFixture folder;
        ErrorState error;
        SequentialFile file(error);
        file.openForWriting(folder.pathText("Tavrin.txt"));
        file.writeItem(QStringLiteral("before"));
        file.writeItem(longItem);
        file.writeItem(QStringLiteral("after"));
        file.close();
        QVERIFY(!error.isSet());
        const QByteArray bytes = folder.listFileBytes();
        // The order matters here: items still waiting in the buffer must go out before the long
        // one, or the long item would overtake the first.
        QCOMPARE(bytes, "\"before\"\r\n\"" + longItem.toLatin1() + "\"\r\n\"after\"\r\n");
        ContentHash hash;
        hash.add(bytes);
        const std::optional<FileFingerprint> written = file.writtenFingerprint();
        QVERIFY(written.has_value());
        QCOMPARE(written->size, bytes.size());
        QCOMPARE(written->contentHash, hash.value());
    }

    void refusesTextTheFileCannotHold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("double quote") << QStringLiteral("The \"Ace\"");
        QTest::newRow("outside the code page") << QStringLiteral("Ω Omega");
        QTest::newRow("chinese") << QString::fromUtf8("\xE6\x88\x98\xE5\xBD\xB9");
    }

    void refusesTextTheFileCannotHold()
    {
        QFETCH(QString, text);
        GameFolderFixture folder;
        folder.writeListFile({"2", ""});
        const QByteArray before = folder.listFileBytes();
        ErrorState error;
        SequentialFile file(error);
        file.openForWriting(folder.pathText("Tavrin.txt"));
        file.writeItem(QStringLiteral("12"));
        file.writeItem(text);
        file.writeItem(QStringLiteral("later"));
        QVERIFY(file.writeRefused());
        // The refused text is remembered although an acceptable item follows, so a caller can name
        // it after writing the whole list.
        QCOMPARE(file.refusedText(), text);
        file.close();
        QVERIFY(!error.isSet());
        // Neither the item before the refused one nor the one after it reaches the file: a write
        // goes through whole or not at all. The refusal sets no error, so a caller must ask
        // writeRefused as well.
        QCOMPARE(folder.listFileBytes(), before);
        QVERIFY(!SequentialFile::canHold(text));
    }

    // A reread may take the store as it is only where the file holds exactly what the last
    // write put there; any other bytes are read item by item.
    void fileIsKnownAsWrittenOnlyWhenItHoldsJustThat_data()
    {
        QTest::addColumn<QString>("between");
        QTest::newRow("nothing in between") << "";
        QTest::newRow("changed by another program") << "changed";
        QTest::newRow("a write refused") << "refused";
        QTest::newRow("another file read") << "other file";
    }

    void fileIsKnownAsWrittenOnlyWhenItHoldsJustThat()
    {
        QFETCH(QString, between);
        GameFolderFixture folder;
        folder.writeListFile({"old"});
        ErrorState error;
        SequentialFile file(error);
        file.openForWriting(folder.pathText("Tavrin.txt"));
        file.writeItem("12");
        file.writeItem(between == "refused" ? "a \"quoted\" title" : "Bulge, 1944");
        file.close();
        // Both words have five letters, so the file keeps its size and only its content tells that
        // it was changed.
        if (between == "changed")
            folder.writeFile("Tavrin.txt", folder.listFileBytes().replace("Bulge", "Kursk"));
        QString read = folder.pathText("Tavrin.txt");
        // The other file holds the very same bytes, so equal content is not enough: the path must
        // also be the one last written.
        if (between == "other file") {
            folder.writeFile("Other.txt", folder.listFileBytes());
            read = folder.pathText("Other.txt");
        }

        file.openForReading(read);
        QVERIFY(file.isOpen());
        // Only the row with nothing in between has an empty string here, so it alone expects true.
        QCOMPARE(file.holdsWhatWasLastWritten(), between.isEmpty());
        file.close();
        // Known once: a second reading of the same file reads it item by item.
        file.openForReading(read);
        QVERIFY(!file.holdsWhatWasLastWritten());
        file.close();
    }

    // The stamp is only a first look before a save: it must hold for the very file and
    // fingerprint it was taken with, and go with any change to the file.
    void stampIsBorneOnlyByTheFileAsItWasReadOrWritten_data()
    {
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("borne");
        QTest::newRow("written") << "" << true;
        QTest::newRow("read back") << "read" << true;
        // The content and so the fingerprint stay equal in this row; what gives the rewriting away
        // is the stamp of the file itself.
        QTest::newRow("same bytes written again by another program") << "rewritten" << false;
        QTest::newRow("forgotten") << "forgotten" << false;
        QTest::newRow("another fingerprint") << "other fingerprint" << false;
    }

    void stampIsBorneOnlyByTheFileAsItWasReadOrWritten()
    {
        QFETCH(QString, after);
        QFETCH(bool, borne);
        GameFolderFixture folder;
        ErrorState error;
        SequentialFile file(error);
        const QString path = folder.pathText("Tavrin.txt");
        file.openForWriting(path);
        file.writeItem(QStringLiteral("2"));
        file.writeItem(QStringLiteral("Bulge, 1944"));
        file.close();
        // The optional is read without a test, which needs a write that was finished and not
        // refused; both items here can be held.
        FileFingerprint known = *file.writtenFingerprint();
        if (after == "read") {
            file.openForReading(path);
            file.close();
            // Opening and closing is enough for a fingerprint of what was read, though no item was
            // asked for. It takes the place of the one from the write.
            known = file.readFingerprint();
        } else if (after == "rewritten") {
            QTest::qWait(20); // past a tick of the clock that stamps files
            folder.writeFile("Tavrin.txt", folder.listFileBytes());
        } else if (after == "forgotten") {
            file.forgetStamp();
        } else if (after == "other fingerprint") {
            // One flipped bit stands for a fingerprint of other content while the file on disk
            // stays untouched.
            known.contentHash ^= 1;
        }
        QVERIFY(!error.isSet());
        QCOMPARE(file.bearsStampOf(known, path), borne);
        QVERIFY(!file.bearsStampOf(known, folder.pathText("Other.txt")));
    }

    // Goes through the handle's states in turn: not open, failed to open, open, at the end and
    // closed. The error is cleared after each expected failure so that the next check sees only
    // its own.
    void handleRules()
    {
        GameFolderFixture folder;
        folder.writeListFile({"2"});
        ErrorState error;
        SequentialFile file(error);

        QString target = QStringLiteral("kept");
        file.readItem(target);
        QCOMPARE(error.number(), ErrorNumber::BadFileNameOrNumber);
        error.clear();
        file.writeItem(QStringLiteral("x"));
        QCOMPARE(error.number(), ErrorNumber::BadFileNameOrNumber);
        error.clear();
        file.close(); // not open: left alone
        QVERIFY(!error.isSet());

        file.openForReading(folder.pathText("missing.txt"));
        QCOMPARE(error.number(), ErrorNumber::FileNotFound);
        QVERIFY(!file.isOpen());
        error.clear();

        file.openForReading(folder.pathText("Tavrin.txt"));
        QVERIFY(file.isOpen());
        file.readItem(target);
        QCOMPARE(target, QStringLiteral("2"));
        QVERIFY(file.atEnd());
        // A failed read leaves the target alone, so it still holds the item read before; a caller
        // must look at the error and not at the text.
        file.readItem(target);
        QCOMPARE(error.number(), ErrorNumber::InputPastEndOfFile);
        QCOMPARE(target, QStringLiteral("2"));
        file.close();
        QVERIFY(!file.isOpen());
    }

    void byteOrderMarksSelectTheirEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString text = QString::fromUtf8("\"12\"\r\n\"Führer € Ω\"\r\n");
        QTest::newRow("utf-8") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        // The length is given with the bytes so that just the two of the mark are taken.
        QByteArray le("\xFF\xFE", 2);
        QByteArray be("\xFE\xFF", 2);
        // Each 16-bit unit is written low byte first for one file and high byte first for the
        // other: the euro sign, U+20AC, becomes AC 20 and 20 AC.
        for (QChar c : text) {
            le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
            be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        }
        QTest::newRow("utf-16le") << le;
        QTest::newRow("utf-16be") << be;
    }

    void byteOrderMarksSelectTheirEncoding()
    {
        QFETCH(QByteArray, bytes);
        GameFolderFixture folder;
        folder.writeListFileBytes(bytes);
        ErrorState error;
        // The Omega is refused when writing in the code page, so reading it back shows that the
        // mark chose the encoding. The mark must also be gone from the first item, or its quote
        // would not come first.
        QCOMPARE(readAllItems(folder.pathText("Tavrin.txt"), error),
                 (QStringList{"12", QString::fromUtf8("Führer € Ω")}));
    }
};

TAVRIN_REGISTER_TEST(ListFileItemsTest)
#include "ListFileItemsTest.moc"
