/*
 * Checks the main window: the list of campaign titles, the caption of the start button, and what
 * each of the four buttons does. Most tests build a MainWindowFixture, write records to a list
 * file, read it into the shared holding, pick a title and press a button; they then look at the
 * holding, the messages, the visible windows and the count of program ends. One test drives a bare
 * SortedListView instead, to compare its order with a full sort after each change. Records have to
 * be registered before a title can be picked, because reading the list file is what fills the
 * list.
 */
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/TestMain.h"

#include "ListEntries.h"
#include "WindowControls.h"
#include "holding/RecordLayout.h"
#include "holding/Texts.h"
#include "platform/text/PeopleOrder.h"
#include "registry/NamesList.h"
#include "registry/ReadListFile.h"
#include "registry/SaveAndReload.h"
#include "screens/ProgramWindows.h"

#include <QPointer>
#include <QScrollBar>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// The title follows on a second line of the caption. Picking the empty entry leaves just this
// text, line break included, which differs from the shorter caption shown before any pick.
const QString startCaption = QStringLiteral("Start Panzer General II  \r\n");

// The program's windows over a real game folder with the stand-in game, the main window shown.
struct MainWindowFixture : GameFolderRun
{
    // The body runs once all members below are built, so the windows and their controls exist
    // before the main window is shown.
    MainWindowFixture() : GameFolderRun({.inGameFolder = true}) { form1->show(); }

    // Registers one record per title, each with the given files, and reads the list file.
    void registerRecords(const QList<RecordItems>& records)
    {
        folder.writeListFile(listFileItems(records));
        ReadListFile(holding);
    }

    QStringList listed() const
    {
        QStringList texts;
        for (int i = 0; i < c1.List1->count(); ++i)
            texts.append(c1.List1->itemText(i));
        return texts;
    }

    // Fails unless exactly one entry has this title: clickEntry takes the first match, so with
    // duplicates it would be unclear which one was picked. A failed check inside clickEntry ends
    // only that function, so a missing title has to be caught here.
    bool clickTitle(const QString& title)
    {
        if (listed().count(title) != 1)
            return false;
        clickEntry(c1.List1, title);
        return true;
    }

    // The main window is destroyed once the event loop has run its deferred deletions.
    bool mainWindowDestroyed()
    {
        // A deferred deletion waits for an event loop to pick it up, and none runs between the
        // steps of a test. Sending the events here, for all objects, carries it out at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form1.isNull();
    }

    // The order of these members matters: form1 comes from windows, and the control sets below
    // take their widgets from both.
    ProgramWindows windows{holding};
    // A guarded pointer, because the window may be destroyed during a test; it then turns null,
    // which mainWindowDestroyed relies on.
    QPointer<Form1> form1 = windows.main();
    MainControls c1{form1};
    ReviewControls c2{&windows.review};
    FolderControls c4{&windows.folder};
    EquipmentFilesControls c5{&windows.equipmentFiles};
};

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void pickPutsTheTitleOnTheStartButton()
    {
        MainWindowFixture f;
        f.registerRecords({{"Zestorer", {}}, {"Adler, 1940", {}}});
        QCOMPARE(f.c1.Command1->caption(), QStringLiteral("Start Panzer General II"));

        QVERIFY(f.clickTitle("Zestorer"));
        QCOMPARE(f.holding.CurrentText, QStringLiteral("Zestorer"));
        QCOMPARE(f.c1.Command1->caption(), startCaption + "Zestorer");

        // The rows are "", "Adler, 1940" and "Zestorer", so one step up from the last lands on
        // "Adler, 1940".
        QTest::keyClick(f.c1.List1, Qt::Key_Up); // a keyboard move is a pick too
        QCOMPARE(f.holding.CurrentText, QStringLiteral("Adler, 1940"));
        QCOMPARE(f.c1.Command1->caption(), startCaption + "Adler, 1940");

        QVERIFY(f.clickTitle(""));
        QCOMPARE(f.holding.CurrentText, QString());
        QCOMPARE(f.c1.Command1->caption(), startCaption);
    }

    void titlesAreListedInTheOrderPeopleExpect()
    {
        MainWindowFixture f;
        f.registerRecords({{"b10", {}}, {"Zed", {}}, {"B2", {}}, {"adler", {}}});
        // Case is ignored and digits compare as numbers: "adler" comes before "B2", and "B2"
        // before "b10" although '1' sorts before '2'.
        const QStringList expected{"", "adler", "B2", "b10", "Zed"};
        QCOMPARE(f.listed(), expected);

        f.holding.controls.namesList->clear(); // added one by one, as a refill may
        for (const QString& title : QStringList{"Zed", "b10", "", "adler", "B2"})
            f.holding.controls.namesList->addItem(title);
        QCOMPARE(f.listed(), expected);
    }

    // Each step leaves the list as sorting what it holds would: entries added one at a time,
    // removed from either end or the middle, and a refill after a clear, which starts from what
    // the list held before. Titles of one and of two bytes a character are mixed.
    void entriesStayInOrderThroughAddsRemovalsAndRefills()
    {
        SortedListView list;
        // The texts stay in the order they were added; each check sorts them from scratch and
        // compares that with what the list worked out step by step.
        QStringList held{"b10", "Zed", "\u0141\u00f3d\u017a", "", "B2", "adler", "\u00c9lan"};
        const auto fill = [&list](const QStringList& texts) {
            list.addItems(PackedTexts::of(texts));
        };
        const auto shown = [&list] {
            QStringList texts;
            for (int i = 0; i < list.count(); ++i)
                texts.append(list.itemText(i));
            return texts;
        };
        fill(held);
        QCOMPARE(shown(), sortedForPeople(held));

        // Among these are a second "Zed", so that equal titles stand side by side, and a title
        // with a line break inside.
        for (const QString& added : QStringList{"\u03a9mega", "b3", "Zed", "a\r\nb"}) {
            list.addItem(added);
            held.append(added);
            QCOMPARE(shown(), sortedForPeople(held));
        }
        for (const int row : {0, 4, list.count() - 3, list.count() - 1}) {
            held.removeOne(list.itemText(row));
            list.removeItem(row);
            QCOMPARE(shown(), sortedForPeople(held));
        }

        list.clear();
        QCOMPARE(list.count(), 0);
        held[2] = QStringLiteral("Barbarossa"); // one title edited, as a refill after a rename
        // Differs only in case from the "Élan" of the first fill, so two titles that are nearly
        // equal have to be placed.
        held.append(QStringLiteral("\u00e9lan"));
        fill(held);
        QCOMPARE(shown(), sortedForPeople(held));
    }

    // The list shares the titles the store read: it shows them as they were at its fill,
    // through titles stored since and through the store remade, until it is filled again.
    void listShowsItsFillUntilTheNextThroughStoresAndRereads()
    {
        MainWindowFixture f;
        f.registerRecords({{"Zed", {}}, {"Adler", {}}});
        const QStringList filled{"", "Adler", "Zed"};
        f.holding.Slots.set(nameSlotOfRecord(0), QStringLiteral("Bulge"));
        // SlotCount is the first slot past those in use, so this stores a text behind the records
        // instead of changing one.
        f.holding.Slots.set(f.holding.SlotCount, QStringLiteral("Assembled"));
        QCOMPARE(f.listed(), filled);

        // The store's whole contents are replaced here, and emptied further down; the list has to
        // keep the old titles alive by itself through both.
        f.holding.Slots.adopt(PackedTexts::of({"", "12", "Kursk"}), f.holding.SlotLimit);
        QCOMPARE(f.listed(), filled);
        f.holding.Slots.makeAnew(f.holding.SlotLimit);
        QCOMPARE(f.listed(), filled);

        f.holding.Slots.set(nameSlotOfRecord(1), QStringLiteral("Husky"));
        f.holding.controls.namesList->clear();
        FillNamesList(f.holding);
        // The remade store has lost the title of record 0, and only record 1 was given a new one.
        // SlotCount still covers two records, so the fill gives the usual empty entry, a blank one
        // for record 0 and "Husky".
        QCOMPARE(f.listed(), (QStringList{"", "", "Husky"}));

        f.holding.controls.namesList->clear();
        f.registerRecords({{"Torch", {}}, {"Adler", {}}, {"Zed", {}}}); // read anew, refilled
        QCOMPARE(f.listed(), (QStringList{"", "Adler", "Torch", "Zed"}));
    }

    void rowsAreOneLineEachAndScrollToTheEndOfTheWidestTitle()
    {
        MainWindowFixture f;
        // The placeholder lets one text serve for titles of different widths: a digit for the
        // first, a longer phrase for the wider one added later.
        const QString wide = QStringLiteral("Operation Market Garden, Arnhem, September 1944 (%1)");
        const QString twoLines = QStringLiteral("Two\r\nlines");
        f.registerRecords({{wide.arg(1), {}}, {twoLines, {}}, {"Adler", {}}});
        SortedListView& list = *f.c1.List1;
        QCOMPARE(f.listed(), (QStringList{"", "Adler", wide.arg(1), twoLines}));

        const QModelIndex twoLinesRow = list.model()->index(3, 0);
        // Only the display text has the break turned into a space; the edit data keeps the exact
        // title, which listed and clickEntry go by.
        QCOMPARE(twoLinesRow.data(Qt::DisplayRole).toString(), QStringLiteral("Two lines"));
        QCOMPARE(list.visualRect(twoLinesRow).height(),
                 list.visualRect(list.model()->index(0, 0)).height());
        QVERIFY(f.clickTitle(twoLines)); // the pick keeps the exact title
        QCOMPARE(f.holding.CurrentText, twoLines);

        // The widest title can be scrolled to its end, whichever row it is in, also when a wider
        // one comes later.
        const auto reach = [&list] {
            QCoreApplication::processEvents(); // the view lays its rows out
            // The furthest scroll position plus the visible width is how far right the view can
            // reach: a maximum of 300 with a viewport of 200 shows content up to 500.
            return list.horizontalScrollBar()->maximum() + list.viewport()->width();
        };
        const QFontMetrics metrics(list.font());
        QVERIFY(reach() >= metrics.horizontalAdvance(wide.arg(1)));
        const QString wider = wide.arg(QStringLiteral("and the bridge at Nijmegen"));
        list.addItem(wider);
        QVERIFY(reach() >= metrics.horizontalAdvance(wider));
        list.clear();
        list.addItem(QStringLiteral("Adler"));
        // Equal to the viewport width means a scroll maximum of 0, so the width of the removed
        // titles is not remembered.
        QCOMPARE(reach(), list.viewport()->width()); // nothing to scroll to any more
    }

    void refillLeavesNothingSelectedWhileTheStartButtonKeepsItsTitle()
    {
        MainWindowFixture f;
        f.registerRecords({{"Zestorer", {}}, {"Adler", {}}});
        QVERIFY(f.clickTitle("Zestorer"));

        SaveAndReload(f.holding); // as after a registration or a review edit
        QCOMPARE(f.listed(), (QStringList{"", "Adler", "Zestorer"}));
        QCOMPARE(f.c1.List1->selectedIndex(), -1);
        QCOMPARE(f.c1.Command1->caption(), startCaption + "Zestorer");

        // The title on the button is not enough to start: no row has been picked since the refill,
        // so the press only reports that the campaign was not found, and the program goes on.
        QTest::mouseClick(f.c1.Command1, Qt::LeftButton);
        QCOMPARE(f.messages.messages, QStringList{Texts::campaignNotFound()});
        QVERIFY(f.form1->isVisible());
        QCOMPARE(f.programEnd.ends, 0);
    }

    void startInstallsLaunchesAndEnds()
    {
        MainWindowFixture f;
        f.folder.makeStockSet();
        f.folder.installStandInGame();
        const QString file = f.folder.writeFile("Adler/Extra.shp", "Adler's");
        f.registerRecords({{"Zestorer", {}}, {"Adler", {file}}});
        QVERIFY(f.clickTitle("Adler"));

        QTest::mouseClick(f.c1.Command1, Qt::LeftButton);
        QCOMPARE(f.messages.messages, QStringList{});
        // The record's file lies in the folder "Adler"; the start has put a copy directly into the
        // game folder, under the same name.
        QCOMPARE(f.folder.readFile("Extra.shp"), QByteArray("Adler's"));
        QCOMPARE(f.programEnd.ends, 1);
        QVERIFY(f.mainWindowDestroyed());
        const QString fault = f.folder.standInRunFault();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void exitAndTitleBarCloseEndTheProgram_data()
    {
        QTest::addColumn<bool>("byTitleBar");
        QTest::addColumn<bool>("fileOpen");
        QTest::newRow("Exit with the list file open") << false << true;
        QTest::newRow("Exit with no file open") << false << false;
        QTest::newRow("title bar") << true << false;
    }

    void exitAndTitleBarCloseEndTheProgram()
    {
        QFETCH(bool, byTitleBar);
        QFETCH(bool, fileOpen);
        MainWindowFixture f;
        f.registerRecords({{"Zestorer", {}}});
        if (fileOpen) {
            // Leaves the list file open in the shared holding, so that Exit has a file to close.
            // In the other rows the check below holds from the start.
            f.holding.file.openForReading(f.folder.folderText() + "\\Tavrin.txt");
            QVERIFY(f.holding.file.isOpen());
        }

        if (byTitleBar)
            f.form1->close();
        else
            QTest::mouseClick(f.c1.Command3, Qt::LeftButton);
        QVERIFY(!f.holding.file.isOpen());
        QVERIFY(!f.holding.error.isSet());
        QCOMPARE(f.messages.messages, QStringList{});
        QCOMPARE(f.programEnd.ends, 1);
        QVERIFY(f.mainWindowDestroyed());
    }

    void instructionsButtonOpensTheInstructionsPage()
    {
        MainWindowFixture f;
        QTest::mouseClick(f.c1.Command2, Qt::LeftButton);
        QVERIFY(!f.form1->isVisible());
        QVERIFY(f.windows.instructions.isVisible());
    }

    void reviewOpensTheReviewAndFolderPagesOnTheRecordsFolder()
    {
        MainWindowFixture f;
        const QString file = f.folder.writeFile("Adler/Equip97.eqp", "Adler's");
        f.registerRecords({{"Adler", {file}}});
        QVERIFY(f.clickTitle("Adler"));

        QTest::mouseClick(f.c1.Command4, Qt::LeftButton);
        const QString campaignFolder = f.folder.pathText("Adler");
        QCOMPARE(f.messages.messages, QStringList{});
        QVERIFY(!f.form1->isVisible());
        QVERIFY(f.windows.review.isVisible());
        QVERIFY(f.windows.folder.isVisible());
        QVERIFY(f.c4.Command2->isHidden());
        QVERIFY(!f.windows.equipmentFiles.isVisible());
        // The record stores no folder of its own: the work folder comes from the path of its file,
        // here the part before "\Equip97.eqp".
        QCOMPARE(f.holding.WorkFolder, campaignFolder);
        QCOMPARE(f.c2.Label1->caption(), campaignFolder);
        QCOMPARE(f.c4.Label2->caption(), campaignFolder);
        QCOMPARE(f.c2.File1->path(), campaignFolder);
        // The equipment files page is hidden but is moved to the same folder, so that its list
        // agrees with the review page's.
        QCOMPARE(f.c5.File1->path(), campaignFolder);
        QCOMPARE(f.c2.List1->itemText(0), QStringLiteral("\\Equip97.eqp"));
    }

    void reviewThatCannotOpenLeavesTheMainWindow_data()
    {
        QTest::addColumn<bool>("titleSelected");
        QTest::addColumn<bool>("folderExists");
        QTest::newRow("nothing selected") << false << true;
        QTest::newRow("folder gone") << true << false;
    }

    void reviewThatCannotOpenLeavesTheMainWindow()
    {
        QFETCH(bool, titleSelected);
        QFETCH(bool, folderExists);
        MainWindowFixture f;
        // For the "folder gone" row the path is only written down: nothing creates "Gone", yet the
        // record can still be registered with a file in it.
        const QString file = folderExists ? f.folder.writeFile("Adler/Equip97.eqp", "Adler's")
                                          : f.folder.pathText("Gone") + "\\Equip97.eqp";
        f.registerRecords({{"Adler", {file}}});
        if (titleSelected)
            QVERIFY(f.clickTitle("Adler"));

        QTest::mouseClick(f.c1.Command4, Qt::LeftButton);
        // Either way there is exactly one message; its text is compared only when nothing was
        // selected.
        QCOMPARE(f.messages.messages.size(), 1);
        if (!titleSelected)
            QCOMPARE(f.messages.messages[0], Texts::campaignNotFound());
        QVERIFY(f.form1->isVisible());
        QVERIFY(!f.windows.review.isVisible());
        QVERIFY(!f.windows.folder.isVisible());
        QVERIFY(!f.holding.error.isSet());
        // What the user picks from next comes from the folder the lists show.
        QCOMPARE(f.holding.WorkFolder,
                 f.c5.File1->path().isEmpty() ? f.folder.folderText() : f.c5.File1->path());
        // The file lists of both pages must agree even after a review that failed, so neither may
        // be moved without the other.
        QCOMPARE(f.c2.File1->path(), f.c5.File1->path());
    }
};

TAVRIN_REGISTER_TEST(MainWindowTest)
#include "MainWindowTest.moc"
