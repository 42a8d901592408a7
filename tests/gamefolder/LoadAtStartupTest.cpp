/*
 * Runs the start-up load against prepared game folders and checks what the user would see and what
 * lies on disk afterwards. Each loading test writes the list file and the SSI stock set first and
 * then calls LoadAtStartup once; the results are read from the holding, the names list, the
 * recorded messages and the files in the game folder. The last test stands apart: it calls
 * settleGameFolder with a fake current directory and loads nothing. Test functions ending in _data
 * supply the rows that QFETCH reads by column name, so both must agree on names and types.
 */
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/StockFiles.h"
#include "support/TestMain.h"

#include "gamefolder/LoadAtStartup.h"
#include "gamefolder/StockSet.h"
#include "holding/Texts.h"

#include <QMap>
#include <QRegularExpression>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

struct StartupFixture : GameFolderRun
{
    StartupFixture() : GameFolderRun({.settled = false}) {}
};

} // namespace

class LoadAtStartupTest : public QObject
{
    Q_OBJECT

private slots:
    // Each stock name is first written with a campaign's content both in Bulge and in the game
    // folder, so the comparison with SSI at the end holds only if the load overwrote the game
    // folder's files.
    void completeGameFolderRestoresTheStockSetSilently()
    {
        StartupFixture f;
        QStringList bulgeFiles;
        for (const QString& name : stockFiles) {
            bulgeFiles.append(f.folder.writeFile("Bulge/" + name, "left by a campaign"));
            f.folder.writeFile(name, "left by a campaign");
        }
        f.folder.writeListFile(listFileItems({{"Bulge", bulgeFiles}}));
        f.folder.makeStockSet();

        LoadAtStartup(f.holding);
        QVERIFY(f.messages.messages.isEmpty());
        QCOMPARE(f.holding.GameFolder, f.folder.folderText());
        QCOMPARE(f.holding.WorkFolder, f.folder.folderText());
        QCOMPARE(f.holding.LineBreak, QStringLiteral("\r\n"));
        QCOMPARE(f.holding.CurrentText, QStringLiteral("12"));
        // The names list starts with an empty entry, so the first campaign stands at index 1.
        QCOMPARE(f.namesList.items, (QStringList{"", "Bulge"}));
        for (const QString& name : stockFiles)
            QCOMPARE(f.folder.readFile(name), f.folder.readFile("SSI/" + name));
        QVERIFY(!f.holding.error.isSet());
    }

    void instructionsTextOpensOnDownloadsThenBothTextsThreeLineBreaksApart()
    {
        StartupFixture f;
        f.folder.writeListFile({"2", ""});
        f.folder.makeStockSet();
        LoadAtStartup(f.holding);
        const QString text = f.instructionsText.value;
        QVERIFY(text.startsWith(QStringLiteral("To add a campaign from its download, drop")));
        // The opening paragraph ends at the first pair of line breaks. A pair is four characters
        // long, so the steps begin at openingEnd + 4.
        const qsizetype openingEnd = text.indexOf(QStringLiteral("\r\n\r\n"));
        QVERIFY(text.left(openingEnd).endsWith(QStringLiteral("The steps below add one by hand.")));
        const QString steps = text.mid(openingEnd + 4);
        // Both texts are pinned by length: 662 characters, three line breaks of two characters
        // each, then 955, 1623 in all. The second text therefore starts at 668.
        QCOMPARE(steps.size(), 662 + 6 + 955);
        QCOMPARE(steps.mid(662, 6), QStringLiteral("\r\n\r\n\r\n"));
        QVERIFY(steps.startsWith(QStringLiteral("The first campaign\\scenario you must create")));
        // The 48 trailing spaces count towards the 662; trimming them would shift every offset
        // after them.
        QVERIFY(steps.left(662).endsWith(QStringLiteral("campaign designer.") + QString(48, ' ')));
        QVERIFY(steps.contains(QStringLiteral("Panzer2.dat and Names.txt.  These files")));
        QVERIFY(steps.mid(668).startsWith(QStringLiteral("       By this stage")));
        QVERIFY(steps.contains(QStringLiteral("Panzer2.dat file.         You should be left")));
        QVERIFY(steps.contains(QStringLiteral("move on to \"Setup Campaign\". If the Equipment")));
        QVERIFY(steps.endsWith(QStringLiteral("campaign or scenario lists.  ")));
    }

    void messagesForWhatIsMissing_data()
    {
        QTest::addColumn<bool>("listFile");
        QTest::addColumn<bool>("emptyListFile");
        QTest::addColumn<QStringList>("stock");
        // The words in expected stand for messages and their order counts: the list file's comes
        // before the stock set's.
        QTest::addColumn<QStringList>("expected"); // "list", "stock"

        QTest::newRow("SSI missing") << true << false << QStringList{} << QStringList{"stock"};
        QTest::newRow("list file missing") << false << false << stockFiles << QStringList{"list"};
        QTest::newRow("both missing")
            << false << false << QStringList{} << QStringList{"list", "stock"};
        QTest::newRow("empty list file") << true << true << stockFiles << QStringList{"list"};
        // One message covers the set, whether two of its names are missing or all of them.
        QTest::newRow("SSI lacks two files")
            << true << false << QStringList{"Equip97.eqp", "Gui97.txt", "Misc.txt", "Names.txt"}
            << QStringList{"stock"};
    }

    void messagesForWhatIsMissing()
    {
        QFETCH(bool, listFile);
        QFETCH(bool, emptyListFile);
        QFETCH(QStringList, stock);
        QFETCH(QStringList, expected);
        StartupFixture f;
        // The empty file exists but gives the message of a missing one. The other content is a
        // slot count of 2 and one empty name, a list without campaigns.
        if (listFile)
            f.folder.writeListFileBytes(emptyListFile ? QByteArray()
                                                      : QByteArray("\"2\"\r\n\"\"\r\n"));
        if (!stock.isEmpty())
            f.folder.makeStockSet(stock);

        LoadAtStartup(f.holding);
        QStringList messages;
        for (const QString& which : expected) {
            messages.append(which == "list" ? Texts::listFileNotFound(f.folder.folderText())
                                            : Texts::stockSetNotFound(f.folder.folderText()));
        }
        QCOMPARE(f.messages.messages, messages);
        // With no list file to read, the load still ends with two slots and the single empty name,
        // the same state the list without campaigns gives.
        QCOMPARE(f.holding.SlotCount, 2);
        QCOMPARE(f.namesList.items, QStringList{""});
        // An incomplete set is still restored as far as it goes: the files present in SSI are
        // copied, and no file is made up for an absent one.
        for (const QString& name : stockFiles) {
            if (stock.contains(name))
                QCOMPARE(f.folder.readFile(name), GameFolderFixture::stockContent(name));
            else
                QVERIFY(!f.folder.exists(name));
        }
        // What is missing is told by message only and leaves no error behind for later steps.
        QVERIFY(!f.holding.error.isSet());
    }

    // The French and German editions read their texts from .fra and .deu files: those that SSI
    // holds are the stock set, and a text missing from it is looked for in the edition's form.
    void languageEditionsRestoreTheirOwnTexts_data()
    {
        QTest::addColumn<QStringList>("stock");
        QTest::addColumn<bool>("told");
        // The names file stands last, as the row without it takes the first five entries.
        const QStringList french{"Equip97.eqp", "EQUIP97.FRA", "GUI97.FRA",
                                 "MISC.FRA",    "PANZER2.DAT", "NAMES.FRA"};
        QTest::newRow("a French set") << french << false;
        QTest::newRow("a German set in lower case")
            << QStringList{"equip97.eqp", "equip97.deu", "gui97.deu",
                           "misc.deu",    "panzer2.dat", "names.deu"}
            << false;
        QTest::newRow("both English and French texts")
            << QStringList{"Equip97.eqp", "Equip97.txt", "EQUIP97.FRA", "Gui97.txt",
                           "Misc.txt",    "Panzer2.dat", "Names.txt"}
            << false;
        QTest::newRow("a French set without its names") << french.mid(0, 5) << true;
    }

    void languageEditionsRestoreTheirOwnTexts()
    {
        QFETCH(QStringList, stock);
        QFETCH(bool, told);
        StartupFixture f;
        f.folder.writeListFile({"2", ""});
        // The content carries the name as written in SSI, so a restored file shows which source it
        // came from, even if its own name has another case.
        for (const QString& name : stock)
            f.folder.writeFile("SSI/" + name, "stock " + name.toLatin1());

        LoadAtStartup(f.holding);
        QCOMPARE(f.messages.messages,
                 told ? QStringList{Texts::stockSetNotFound(f.folder.folderText())}
                      : QStringList{});
        // The game reads names without regard to case: so are they compared here.
        QStringList restored = QDir(f.folder.fileSystemPath()).entryList(QDir::Files);
        // The list file is the only other file expected here; anything else the load left would
        // upset the count.
        restored.removeOne("Tavrin.txt");
        QCOMPARE(restored.size(), stock.size());
        for (const QString& name : std::as_const(restored)) {
            // The name is escaped so that its dot matches a dot only, and indexOf with an
            // expression wants the whole entry to match, so a name cannot be found inside a longer
            // one.
            const qsizetype source = stock.indexOf(QRegularExpression(
                QRegularExpression::escape(name), QRegularExpression::CaseInsensitiveOption));
            QVERIFY2(source >= 0, qPrintable(name));
            QCOMPARE(f.folder.readFile(name), "stock " + stock.at(source).toLatin1());
        }
    }

    // The program unpacked into a folder of its own inside the game folder (Tavrin\\tavrin.exe),
    // or among the game's files as it once was. Where a folder holds the game is told by any of
    // the game's program names, in any case.
    void gameFolderIsFoundWhenStartedElsewhere_data()
    {
        // Except for gameProgram, the columns hold keys of the folders map in the test, since the
        // real paths exist only once the test has made its fixtures.
        QTest::addColumn<QString>("current");     // "game", "own" or "elsewhere"
        QTest::addColumn<QString>("gameProgram"); // the name the game folder holds it under
        QTest::addColumn<QString>("programIn");   // "game" (the old way) or "own"
        QTest::addColumn<QString>("expected");
        QTest::newRow("started in the game folder") << "game"
                                                    << "PG2UK102G.exe"
                                                    << "own"
                                                    << "game";
        QTest::newRow("started in its own folder") << "own"
                                                   << "PG2UK102G.exe"
                                                   << "own"
                                                   << "game";
        QTest::newRow("started elsewhere, own folder in the game folder") << "elsewhere"
                                                                          << "pg2uk220.exe"
                                                                          << "own"
                                                                          << "game";
        QTest::newRow("started elsewhere, unpacked among the game's files") << "elsewhere"
                                                                            << "PANZER2.EXE"
                                                                            << "game"
                                                                            << "game";
        QTest::newRow("neither holds the game") << "elsewhere"
                                                << ""
                                                << "own"
                                                << "elsewhere";
        // A name that merely resembles PG2UK102G.exe must not count, so the current directory
        // stays where it was.
        QTest::newRow("another name is not the game") << "elsewhere"
                                                      << "PG2UK103.EXE"
                                                      << "own"
                                                      << "elsewhere";
    }

    void gameFolderIsFoundWhenStartedElsewhere()
    {
        QFETCH(QString, current);
        QFETCH(QString, gameProgram);
        QFETCH(QString, programIn);
        QFETCH(QString, expected);
        GameFolderFixture game;
        GameFolderFixture elsewhere;
        if (!gameProgram.isEmpty())
            game.writeFile(gameProgram, "game");
        // Written in every row, even where programIn says game: the program's place is given by
        // directory.program below.
        game.writeFile("Tavrin/tavrin.exe", "this program");
        const QMap<QString, QString> folders{{"game", game.folderText()},
                                             {"own", game.pathText("Tavrin")},
                                             {"elsewhere", elsewhere.folderText()}};
        FakeCurrentDirectory directory;
        directory.current = folders[current];
        directory.program = folders[programIn];

        const GameFolderSearch search = settleGameFolder(directory);
        QCOMPARE(directory.path(), folders[expected]);
        // The directory is changed once at most, and not at all when it already is the right one
        // or when no game is found.
        QCOMPARE(directory.changes, current == expected ? 0 : 1);
        QCOMPARE(search.found, expected != "elsewhere");
        if (!search.found) {
            // The places the message names: where it was started, its own folder, the one above.
            QCOMPARE(search.current, folders[current]);
            QCOMPARE(search.programFolder, folders[programIn]);
            if (programIn == "own")
                QCOMPARE(search.above, folders["game"]);
        }
    }
};

TAVRIN_REGISTER_TEST(LoadAtStartupTest)
#include "LoadAtStartupTest.moc"
