// The note of what the installs put into the game folder is read back by the next start, by
// another build perhaps: what one wrote the other must read, and a line it did not write must
// never stand for a file.
#include "support/GameFolderFixture.h"
#include "support/TestMain.h"

#include "gamefolder/InstalledFiles.h"
#include "platform/files/ErrorState.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

class InstalledFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void whatWasNotedIsReadBackWithoutRegardToCase()
    {
        GameFolderFixture folder;
        // Two leading zero digits: written unpadded, this hash would come out 14 digits long
        // instead of 16, and the next test shows that a short hash is not read.
        const FileFingerprint map{true, 2 * 1024 * 1024, 0x00F1E2D3C4B5A697u};
        // An empty file is still a file, so size 0 must come back with exists set; the hash has
        // its top bit set and would not fit a signed 64-bit parse.
        const FileFingerprint names{true, 0, 0xFFFFFFFFFFFFFFFFu};
        {
            InstalledFiles note(folder.folderText());
            note.note(QStringLiteral("Map1.shp"), map);
            // The entry with size 5 and hash 1 must give way to the next one, whose name differs
            // in case only, Ü included.
            note.note(QStringLiteral("Überfall Names.txt"), {true, 5, 1});
            note.note(QStringLiteral("ÜBERFALL NAMES.TXT"), names); // the same file, again
            ErrorState error;
            note.save(error);
            QVERIFY(!error.isSet());
        }
        // A second object has nothing but the saved file to go by.
        InstalledFiles read(folder.folderText());
        for (const auto& [name, expected] :
             {std::pair{QStringLiteral("MAP1.SHP"), map},
              std::pair{QStringLiteral("überfall names.txt"), names}}) {
            const FileFingerprint noted = read.noted(name);
            QVERIFY2(noted.exists, qPrintable(name));
            QCOMPARE(noted.size, expected.size);
            QCOMPARE(noted.contentHash, expected.contentHash);
        }
        QVERIFY(!read.noted(QStringLiteral("Misc.txt")).exists);
    }

    void linesOfAnotherShapeAreNoFiles()
    {
        GameFolderFixture folder;
        // The first line alone has the full shape: 16 hex digits, a size and a name. The last two
        // give no name, one after a closing space and one without it.
        folder.writeFile("Tavrin-installed.txt", "00000000000000ab 12 Good.txt\r\n"
                                                 "ab 12 ShortHash.txt\r\n"
                                                 "00000000000000zz 12 BadHash.txt\r\n"
                                                 "00000000000000ab -1 NegativeSize.txt\r\n"
                                                 "00000000000000ab twelve BadSize.txt\r\n"
                                                 "00000000000000ab 12 \r\n"
                                                 "00000000000000ab 12");
        InstalledFiles read(folder.folderText());
        const FileFingerprint good = read.noted(QStringLiteral("Good.txt"));
        QVERIFY(good.exists);
        QCOMPARE(good.size, 12);
        QCOMPARE(good.contentHash, 0xABu);
        // The empty name and 12 are what a careless split of the last two lines would yield.
        for (const char* name :
             {"ShortHash.txt", "BadHash.txt", "NegativeSize.txt", "BadSize.txt", "", "12"})
            QVERIFY2(!read.noted(QString::fromLatin1(name)).exists, name);
    }
};

TAVRIN_REGISTER_TEST(InstalledFilesTest)
#include "InstalledFilesTest.moc"
