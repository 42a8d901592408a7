/*
 * Walks through the pages that set up a new campaign, from the instructions over the choice of
 * folder and files to the registered entry in the list file. Tests reach a page by running steps
 * in order, since each step uses a window that an earlier one opened. Opening a folder in Form4's
 * folder list is the central event: it sets the holding's WorkFolder and repoints the file lists
 * and captions of the other pages, so the tests compare all of them with one expected path.
 * Refused or unreadable folders must leave that shared state as it was.
 */
#include "WindowsFixture.h"
#include "support/TestMain.h"

#include "gamefolder/InstructionTexts.h"
#include "holding/Texts.h"
#include "platform/text/PathText.h"
#include "screens/SummaryLabel.h"
#include "screens/TitleTextBox.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace tavrin;
using namespace tavrin::test;

namespace {

// Kept in the order the file lists show, because tests compare whole lists with it and use its
// positions: index 1 is Names.txt.
const QStringList campFiles{"Equip97.eqp", "Names.txt", "Panzer2.dat"};

// A game folder with a registered campaign "Bulge" and a folder "Camp" of campaign files.
void addCampaignFolders(GameFolderFixture& folder)
{
    // Twelve lines: the first line, the title at index 1, nine file slots at indexes 2 to 10 and a
    // blank line at index 11, where the next registered title goes.
    folder.writeListFile(
        {"12", "Bulge", folder.pathText("SSI/Equip97.eqp"), "", "", "", "", "", "", "", "", ""});
    for (const QString& name : campFiles)
        folder.writeFile(QStringLiteral("Camp/") + name, "campaign " + name.toLatin1());
}

// The folder as the folder list gives it.
QString folderListText(const GameFolderFixture& folder, const QString& relative = {})
{
    // With no relative path this is the game folder itself. The path is cleaned before it is
    // converted, so that a trailing slash or a "." in it cannot make equal folders compare as
    // different.
    return toPathText(QDir::cleanPath(folder.fileSystemPath(relative)));
}

// The order matters: Form1 opens Form3, Form3 opens Form4, and Form4 opens Form5 beside itself.
// Afterwards Form4 and Form5 are the visible windows.
const QStringList toEquipmentFiles{"Form1 instructions", "Form3 setup", "Form4 equipment"};

// Entries that the platform's file dialogs do not show by default, and things that are no files:
// a hidden file and folder, and where the system has them a pipe and a link to a device. And
// Tavrin's own files and folders, which no campaign holds.
void addEntriesNotToList(GameFolderFixture& folder)
{
    // The one file of "Camp" that the lists must show; the rest of the files written here must
    // stay out.
    folder.writeFile(QStringLiteral("Camp/Names.txt"), "campaign");
    // The names differ in case, in a leading dot and in what follows "Tavrin", and two of them lie
    // in folders of their own, so that the file list and the folder list are both put to the test.
    for (const char* own : {"Tavrin.txt", "TAVRIN.TXT.LOCK", "Tavrin.txt.bak2", "Tavrin-added.txt",
                            ".Tavrin.txt.new-Ab12", "Tavrin-adding-x7Q2/Tavrin-staging.txt",
                            "Tavrin-kept/SCENARIO/Mine.scn"})
        folder.writeFile(QStringLiteral("Camp/") + QLatin1String(own), "Tavrin's");
#ifdef Q_OS_WIN
    folder.writeFile(QStringLiteral("Camp/Hidden.txt"), "hidden");
    folder.writeFile(QStringLiteral("Camp/System.txt"), "system");
    QDir().mkpath(folder.fileSystemPath("Camp/HiddenFolder"));
    // On Windows hiding is an attribute and not part of the name, so the entries are created first
    // and marked afterwards.
    SetFileAttributesW(
        QDir::toNativeSeparators(folder.fileSystemPath("Camp/Hidden.txt")).toStdWString().c_str(),
        FILE_ATTRIBUTE_HIDDEN);
    SetFileAttributesW(
        QDir::toNativeSeparators(folder.fileSystemPath("Camp/System.txt")).toStdWString().c_str(),
        FILE_ATTRIBUTE_SYSTEM);
    SetFileAttributesW(
        QDir::toNativeSeparators(folder.fileSystemPath("Camp/HiddenFolder")).toStdWString().c_str(),
        FILE_ATTRIBUTE_HIDDEN);
#else
    folder.writeFile(QStringLiteral("Camp/.hidden.txt"), "hidden");
    QDir().mkpath(folder.fileSystemPath("Camp/.git"));
    // A pipe and a device have names like files but no fixed content: opening a pipe for reading
    // can wait for a writer, and reading /dev/zero never comes to an end.
    QVERIFY(::mkfifo(QFile::encodeName(folder.fileSystemPath("Camp/pipe")).constData(), 0600) == 0);
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), folder.fileSystemPath("Camp/zero")));
#endif
    // The one subfolder that must be listed, which shows that the folder list leaves out the
    // others by choice and is not simply empty.
    QDir().mkpath(folder.fileSystemPath("Camp/Maps"));
}

} // namespace

class SetupPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void pageFlowsAndBackPaths_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("visible");

        const QStringList equipment = toEquipmentFiles;
        QTest::newRow("instructions") << QStringList{"Form1 instructions"} << QStringList{"Form3"};
        QTest::newRow("instructions, Back")
            << QStringList{"Form1 instructions", "Form3 back"} << QStringList{"Form1"};
        QTest::newRow("instructions, closed")
            << QStringList{"Form1 instructions", "close Form3"} << QStringList{"Form1"};
        QTest::newRow("setup campaign")
            << QStringList{"Form1 instructions", "Form3 setup"} << QStringList{"Form4"};
        // Leaving Form4 or Form5 leads straight to Form1, not back through Form3, which is gone
        // once Form4 opens.
        QTest::newRow("folder page closed")
            << QStringList{"Form1 instructions", "Form3 setup", "close Form4"}
            << QStringList{"Form1"};
        QTest::newRow("equipment files") << equipment << QStringList{"Form4", "Form5"};
        QTest::newRow("equipment files, Back")
            << equipment + QStringList{"Form5 back"} << QStringList{"Form1"};
        QTest::newRow("equipment files, closed")
            << equipment + QStringList{"close Form5"} << QStringList{"Form1"};
        QTest::newRow("equipment files, folder page Back")
            << equipment + QStringList{"Form4 back"} << QStringList{"Form1"};
        QTest::newRow("equipment files, folder page closed")
            << equipment + QStringList{"close Form4"} << QStringList{"Form1"};
        // The pages are used a second time after Back, so anything the first round left behind
        // would show in the windows that open.
        QTest::newRow("round trip and back in")
            << equipment + QStringList{"Form5 back"} + equipment << QStringList{"Form4", "Form5"};
    }

    void pageFlowsAndBackPaths()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, visible);
        WindowsFixture f;
        f.runAll(steps);
        QCOMPARE(f.visibleWindows(), visible);
        QVERIFY(f.messages.messages.isEmpty());
    }

    void setupCampaignShowsEquipmentFilesButtonAfterReview()
    {
        WindowsFixture f(addCampaignFolders);
        // Form4 serves both the review and the setup. The review hides its Command2, so the setup
        // that follows must show the button again on the same window.
        f.run("Form1 review Bulge");
        QCOMPARE(f.visibleWindows(), (QStringList{"Form2", "Form4"}));
        QVERIFY(!f.c4.Command2->isVisible());

        f.runAll({"Form2 back", "Form1 instructions", "Form3 setup"});
        QCOMPARE(f.visibleWindows(), QStringList{"Form4"});
        QVERIFY(f.c4.Command2->isVisible());
    }

    void folderListOpensFoldersAndRepointsBothPages()
    {
        WindowsFixture f(addCampaignFolders);
        f.runAll(toEquipmentFiles);
        FolderListWidget* folders = f.c4.Dir1;

        // From the root down to the open folder, then its subfolders.
        const QString open = QDir::cleanPath(f.folder.fileSystemPath());
        // Climbing to the root works for "/" as well as for a drive such as "C:/". For "/tmp/game"
        // the rows are "/", "tmp" and "game", followed by the subfolders of "game".
        QDir root(open);
        while (!root.isRoot())
            root.cdUp();
        QStringList expectedRows{QDir::toNativeSeparators(root.path())};
        expectedRows += open.mid(root.path().size()).split('/', Qt::SkipEmptyParts);
        QCOMPARE(entryTexts(folders), expectedRows + QStringList({"Camp", "SSI"}));
        QCOMPARE(folders->path(), folderListText(f.folder));

        doubleClickEntry(folders, "Camp");
        const QString camp = folderListText(f.folder, "Camp");
        QCOMPARE(folders->path(), camp);
        // The opened folder joins the chain as its last row. Its sibling "SSI" goes, and "Camp"
        // has no subfolders to add.
        QCOMPARE(entryTexts(folders), expectedRows + QStringList{"Camp"});
        QCOMPARE(f.holding.WorkFolder, camp);
        // Form2 is not visible in this flow, but its list is repointed along with Form5's, so that
        // the two never stand on different folders.
        for (const FileListWidget* files : {f.c5.File1, f.c2.File1}) {
            QCOMPARE(files->path(), camp);
            QCOMPARE(entryTexts(files), campFiles);
        }
        QCOMPARE(f.c4.Label2->caption(), camp);
        QCOMPARE(f.c2.Label1->caption(), camp);
        QCOMPARE(f.visibleWindows(), (QStringList{"Form4", "Form5"}));

        // Enter on an ancestor's row opens it.
        const QString gameFolderRow = expectedRows.last();
        // The click only picks the row; the key press that follows is what opens the folder, the
        // keyboard's counterpart of the double click above.
        clickEntry(folders, gameFolderRow);
        QTest::keyClick(folders, Qt::Key_Return);
        QCOMPARE(folders->path(), folderListText(f.folder));
        QCOMPARE(f.holding.WorkFolder, folderListText(f.folder));
        QCOMPARE(f.c5.File1->path(), folderListText(f.folder));
        QVERIFY(!entry(f.c5.File1, "Tavrin.txt").isValid()); // Tavrin's own
        QCOMPARE(f.c2.Label1->caption(), folderListText(f.folder));
        QVERIFY(f.messages.messages.isEmpty());
    }

#ifndef Q_OS_WIN
    // Its files would be stored as paths of another folder, "Camp/B".
    void folderWithABackslashIsRefused()
    {
        // Outside Windows a backslash is an ordinary character in a file name, so both folders can
        // exist side by side. The second one gives a wrongly converted path a real folder to land
        // in, which would otherwise go unnoticed.
        WindowsFixture f([](GameFolderFixture& folder) {
            addCampaignFolders(folder);
            folder.writeFile("Camp\\B/Equip97.eqp", "the folder with the backslash");
            folder.writeFile("Camp/B/Equip97.eqp", "the other folder");
        });
        f.runAll(toEquipmentFiles);
        const QString gameFolder = folderListText(f.folder);
        doubleClickEntry(f.c4.Dir1, "Camp\\B");

        const QString odd = folderListText(f.folder, "Camp\\B");
        QCOMPARE(f.messages.messages, QStringList{Texts::campaignFolderNotStorable(odd)});
        // The refusal comes before anything is repointed: the work folder and both file lists stay
        // on the game folder.
        QCOMPARE(f.holding.WorkFolder, gameFolder);
        for (const FileListWidget* files : {f.c5.File1, f.c2.File1})
            QCOMPARE(files->path(), gameFolder);
    }
#endif

    void folderThatCannotBeListedLeavesEverythingOnTheShownFolder()
    {
        WindowsFixture f([](GameFolderFixture& folder) {
            addCampaignFolders(folder);
            QDir().mkpath(folder.fileSystemPath("Camp/Gone"));
        });
        f.runAll(toEquipmentFiles);
        doubleClickEntry(f.c4.Dir1, "Camp");
        // Selected before the failing double click, so that the check further down can tell an
        // untouched list from one that was filled again and lost its selection.
        clickEntry(f.c5.File1, "Names.txt");
        // The folder goes after the folder list has shown it.
        QVERIFY(QDir(f.folder.fileSystemPath("Camp/Gone")).removeRecursively());
        doubleClickEntry(f.c4.Dir1, "Gone");

        QCOMPARE(f.messages.messages, QStringList{"Path not found"});
        // The failure is reported once, by the message, and no error stays set in the holding for
        // a later action to trip over.
        QVERIFY(!f.holding.error.isSet());
        const QString camp = folderListText(f.folder, "Camp");
        QCOMPARE(f.holding.WorkFolder, camp);
        for (const FileListWidget* files : {f.c5.File1, f.c2.File1}) {
            QCOMPARE(files->path(), camp);
            QCOMPARE(entryTexts(files), campFiles);
        }
        QVERIFY(f.c5.File1->isSelected(1));
        QCOMPARE(f.c4.Label2->caption(), camp);
        QCOMPARE(f.c2.Label1->caption(), camp);
        QCOMPARE(f.visibleWindows(), (QStringList{"Form4", "Form5"}));
    }

    void equipmentFilesPageListsItsFolderAsItIsWhenOpened()
    {
        // The start-up load copies the stock set into the game folder after the windows are made.
        WindowsFixture f;
        f.runAll(toEquipmentFiles);
        // Tavrin.txt lies there too, and is not offered.
        QStringList expected{"Equip97.eqp", "Equip97.txt", "Gui97.txt",
                             "Misc.txt",    "Names.txt",   "Panzer2.dat"};
        QCOMPARE(entryTexts(f.c5.File1), expected);

        // Another program changes the folder while the page is away; the selection stays.
        clickEntry(f.c5.File1, "Misc.txt");
        f.run("Form5 back");
        // One file comes and one goes, so neither a list kept from the first visit nor one that
        // only adds new names would match.
        f.folder.writeFile(QStringLiteral("Added.txt"), "added");
        QFile::remove(f.folder.fileSystemPath("Gui97.txt"));
        f.runAll(toEquipmentFiles);
        expected.removeOne("Gui97.txt");
        expected.prepend("Added.txt");
        QCOMPARE(entryTexts(f.c5.File1), expected);
        const QList<QListWidgetItem*> selected = f.c5.File1->selectedItems();
        // The list is read again when the page opens, and the selection has to be carried over by
        // name to the new entries.
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first()->text(), QString("Misc.txt"));
    }

    void folderListShowsTheChainDownToTheOpenFolder_data()
    {
        QTest::addColumn<QString>("openFolder");
        QTest::newRow("deep: the chain does not fit") << "a/b/c/d/e/f/g/h/i/j";
        QTest::newRow("the game folder itself") << "";
    }

    void folderListShowsTheChainDownToTheOpenFolder()
    {
        QFETCH(QString, openFolder);
        // The subfolders go into the folder that will be open, so that there are rows below the
        // chain. With an empty openFolder they land in the game folder itself.
        WindowsFixture f([&openFolder](GameFolderFixture& folder) {
            for (const char* sub : {"one", "two", "three", "four", "five", "six"})
                QDir().mkpath(folder.fileSystemPath(QDir(openFolder).filePath(sub)));
        });
        const QString openPath = QDir::cleanPath(f.folder.fileSystemPath(openFolder));
        // The start folder is set before a second Form4 is built on the same holding, as this test
        // is about how a new page first shows its list.
        f.currentDirectory.current = toPathText(openPath);
        WindowFlows flows(f.holding);
        Form4 page(f.holding, flows);
        page.show();
        // Row positions and the size of the view are only dependable once the window has been laid
        // out and is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        const FolderListWidget* folders = control<FolderListWidget>(&page, "Dir1");
        QDir root(openPath);
        while (!root.isRoot())
            root.cdUp();
        // One row for each folder name in the path and one for the root: "/tmp/game/a" has three
        // names and so four rows, with the open folder at index 3.
        const int chainRows =
            static_cast<int>(
                openPath.mid(root.path().size()).split('/', Qt::SkipEmptyParts).size()) +
            1;
        // Counted on disk, because the game folder can hold more subfolders than the six made
        // above.
        const auto subfolders = QDir(openPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
        QCOMPARE(folders->count(), chainRows + subfolders);
        const QRect view = folders->viewport()->rect();
        // Rows scroll up and down; a long folder name may reach past the right edge.
        const auto inView = [&](int row) {
            const QRect at = folders->visualItemRect(folders->item(row));
            return at.top() >= view.top() && at.bottom() <= view.bottom();
        };
        const int openRow = chainRows - 1;
        QCOMPARE(folders->item(openRow)->text(), QFileInfo(openPath).fileName());
        QVERIFY(inView(openRow));
        // As much of the chain as fits above the open folder: every row up to it, or, where the
        // chain is too long, the rows just above it with the open folder at the bottom.
        const int rowHeight = folders->visualItemRect(folders->item(0)).height();
        // Whole rows only, as the division rounds down. With a view of 100 pixels and rows of 18,
        // five fit; an open folder at index 13 then needs rows 9 to 13 in view. At index 3 the
        // first row would be -1, which is raised to 0.
        const int fits = view.height() / rowHeight;
        for (int row = std::max(0, openRow - fits + 1); row <= openRow; ++row)
            QVERIFY2(inView(row), qPrintable(folders->item(row)->text()));
        // From this index on, the chain has more rows than the view holds. The open folder is then
        // the bottom row and its first subfolder lies just below the view. Otherwise the list has
        // not scrolled at all.
        if (openRow >= fits)
            QVERIFY(!inView(openRow + 1));
        else
            QCOMPARE(folders->verticalScrollBar()->value(), 0);
    }

    void listsShowWhatTheFileDialogsShow()
    {
        WindowsFixture f(addEntriesNotToList);
        f.runAll(toEquipmentFiles);
        doubleClickEntry(f.c4.Dir1, "Camp");
        const QString camp = folderListText(f.folder, "Camp");
        QCOMPARE(f.holding.WorkFolder, camp);
        QCOMPARE(entryTexts(f.c5.File1), QStringList{"Names.txt"});
        QCOMPARE(entryTexts(f.c2.File1), QStringList{"Names.txt"});
        QCOMPARE(entryTexts(f.c4.Dir1).last(), QString("Maps"));
        QCOMPARE(entryTexts(f.c4.Dir1).count(QString("Camp")), 1);
        // The slashes give the number of names below the root; the root and "Maps" add two. For
        // "/tmp/game/Camp" that is 3 + 2 = 5 rows, so one hidden folder or one of Tavrin's own
        // would make the count too high.
        QCOMPARE(f.c4.Dir1->count(),
                 QDir::cleanPath(f.folder.fileSystemPath("Camp")).count('/') + 2);
    }

    void titleBoxTakesNoLineBreaks()
    {
        WindowsFixture f;
        f.runAll(toEquipmentFiles);
        TitleTextBox* title = f.c5.Text1;
        title->setFocus();
        QTest::keyClicks(title, "Winter");
        // Return, Shift+Return and the keypad's Enter are separate key events, and each of them
        // could break the line by its own route. None may leave even a space behind.
        QTest::keyClick(title, Qt::Key_Return);
        QTest::keyClick(title, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClick(title, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClicks(title, " Storm");
        QCOMPARE(title->text(), QString("Winter Storm"));

        // Pasted text brings all three kinds of line break. Each becomes one space, and "\r\n"
        // counts as a single break, so the title goes on with " of 1944 and after".
        QGuiApplication::clipboard()->setText("\r\nof 1944\nand\rafter");
        title->paste();
        QCOMPARE(title->text(), QString("Winter Storm of 1944 and after"));
    }

    void wholeSetupFlowRegistersTheCampaign()
    {
        WindowsFixture f(addCampaignFolders);
        f.run("Form1 instructions");
        QTest::keyClicks(f.c3.Text1, "typed");
        QCOMPARE(f.c3.Text1->text(), instructionsText("\n")); // read-only

        f.runAll({"Form3 setup"});
        doubleClickEntry(f.c4.Dir1, "Camp");
        f.run("Form4 equipment");
        // Each click selects or deselects one entry.
        for (const char* name : {"Equip97.eqp", "Names.txt", "Panzer2.dat", "Names.txt"})
            clickEntry(f.c5.File1, name);
        // Names.txt was clicked twice and is off again, which leaves Equip97.eqp and Panzer2.dat.
        // A list that selects only one entry at a time would give one here.
        QCOMPARE(f.c5.File1->selectedItems().size(), 2);
        QVERIFY(!f.c5.File1->isSelected(1));

        QTest::keyClicks(f.c5.Text1, "Winter Storm");
        f.run("Form5 assemble");
        const QString camp = folderListText(f.folder, "Camp");
        const QString equip = camp + "\\Equip97.eqp";
        const QString panzer = camp + "\\Panzer2.dat";
        // The caption keeps "\r\n" line ends, while the text the label draws has plain "\n".
        // Naming QLabel's own text() reads the drawn form.
        QCOMPARE(f.c5.Label2->caption(), equip + "\r\n" + panzer + "\r\n");
        QCOMPARE(f.c5.Label2->QLabel::text(), equip + "\n" + panzer + "\n");

        f.run("Form5 register");
        QVERIFY(f.messages.messages.isEmpty());
        QCOMPARE(entryTexts(f.c1.List1), (QStringList{"", "Bulge", "Winter Storm"}));
        const QStringList lines = f.folder.listFileLines();
        // Registering adds ten lines, a title and nine file slots, to the twelve that were there.
        // The title takes index 11, the blank line at the old end, and the two files follow at 12
        // and 13.
        QCOMPARE(lines.size(), 22);
        QCOMPARE(lines.mid(11, 3), (QStringList{"Winter Storm", equip, panzer}));
        // After registering, the page stays open with its title and assembled files cleared, ready
        // for another campaign.
        QCOMPARE(f.c5.Text1->text(), QString());
        QCOMPARE(f.c5.Label2->caption(), QString());

        f.run("Form5 back");
        QCOMPARE(f.visibleWindows(), QStringList{"Form1"});
    }
};

TAVRIN_REGISTER_TEST(SetupPagesTest)

#include "SetupPagesTest.moc"
