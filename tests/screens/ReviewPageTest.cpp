/*
 * Drives the review windows of a registered campaign through scripted steps and double clicks,
 * then compares the widgets with the list file on disk. Each test builds its own WindowsFixture on
 * a fresh game folder, so nothing carries over between tests. A step such as "Form1 review Bulge"
 * has to run first, since it opens Form2 and Form4 and fills their lists. Edits then go through
 * Form2's controls, and the list file is read back after them to tell what was saved from what is
 * only shown.
 */
#include "WindowsFixture.h"
#include "support/TestMain.h"

#include "platform/text/PathText.h"

#include <QDir>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// "Bulge" holds two files of the folder "Camp"; the folder "Other" holds one more file.
void addReviewedCampaign(GameFolderFixture& folder)
{
    for (const char* name : {"Equip97.eqp", "Gui97.txt", "Names.txt", "Panzer2.dat"})
        folder.writeFile(QStringLiteral("Camp/") + name, "campaign");
    folder.writeFile(QStringLiteral("Other/Misc.txt"), "other");
    // Index 1 is the title and the file slots start at index 2, with empty strings for free slots.
    // Here indexes 2 and 3 are taken, so the next file added goes to index 4.
    folder.writeListFile({"12", "Bulge", folder.pathText("Camp/Equip97.eqp"),
                          folder.pathText("Camp/Names.txt"), "", "", "", "", "", "", "", ""});
}

} // namespace

class ReviewPageTest : public QObject
{
    Q_OBJECT

private slots:
    void backPaths_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("visible");

        // Review opens two windows at once. The rows leave by Back or by closing, from either
        // window, and in each case both must go and Form1 must return.
        const QString review = QStringLiteral("Form1 review Bulge");
        QTest::newRow("review") << QStringList{review} << QStringList{"Form2", "Form4"};
        QTest::newRow("review, Back") << QStringList{review, "Form2 back"} << QStringList{"Form1"};
        QTest::newRow("review, closed")
            << QStringList{review, "close Form2"} << QStringList{"Form1"};
        QTest::newRow("review, folder page Back")
            << QStringList{review, "Form4 back"} << QStringList{"Form1"};
        QTest::newRow("review, folder page closed")
            << QStringList{review, "close Form4"} << QStringList{"Form1"};
    }

    void backPaths()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, visible);
        WindowsFixture f(addReviewedCampaign);
        f.runAll(steps);
        QCOMPARE(f.visibleWindows(), visible);
        // A way out that ends on the right window but shows a message on the way fails here.
        QVERIFY(f.messages.messages.isEmpty());
    }

    void doubleClicksAddRemoveAndRename()
    {
        WindowsFixture f(addReviewedCampaign);
        f.run("Form1 review Bulge");
        ReviewControls& page = f.c2;
        const QString camp = f.folder.pathText("Camp");
        QCOMPARE(page.Text1->text(), QString("Bulge"));
        // List1 shows the stored files without their folder but with the leading backslash, while
        // File1 shows bare names. The double clicks below must use the matching form to find their
        // entry.
        QCOMPARE(entryTexts(page.List1), (QStringList{"\\Equip97.eqp", "\\Names.txt"}));
        QCOMPARE(entryTexts(page.File1),
                 (QStringList{"Equip97.eqp", "Gui97.txt", "Names.txt", "Panzer2.dat"}));
        QCOMPARE(page.Label1->caption(), camp);

        doubleClickEntry(page.File1, "Gui97.txt");
        QCOMPARE(entryTexts(page.List1),
                 (QStringList{"\\Equip97.eqp", "\\Gui97.txt", "\\Names.txt"}));
        // The page sorts its entries, the list file does not: Gui97.txt stands second in List1 but
        // takes the first free slot, index 4, behind Names.txt.
        QCOMPARE(f.folder.listFileLines().mid(2, 3),
                 (QStringList{camp + "\\Equip97.eqp", camp + "\\Names.txt", camp + "\\Gui97.txt"}));

        doubleClickEntry(page.List1, "\\Names.txt");
        QCOMPARE(entryTexts(page.List1), (QStringList{"\\Equip97.eqp", "\\Gui97.txt"}));
        // Removing empties the slot at index 3 and moves nothing up, so Gui97.txt stays at index
        // 4.
        QCOMPARE(f.folder.listFileLines().mid(2, 3),
                 (QStringList{camp + "\\Equip97.eqp", "", camp + "\\Gui97.txt"}));

        page.Text1->selectAll();
        QTest::keyClicks(page.Text1, "Bulge 1944");
        QCOMPARE(f.folder.listFileLines().at(1), QString("Bulge")); // typing alone saves nothing
        doubleClickAt(page.Text1);
        QCOMPARE(f.folder.listFileLines().at(1), QString("Bulge 1944"));
        // Form1's list takes the new title at once, while Form2 is still open.
        QCOMPARE(entryTexts(f.c1.List1), (QStringList{"", "Bulge 1944"}));
        QVERIFY(f.messages.messages.isEmpty());

        f.run("Form2 back");
        QCOMPARE(f.visibleWindows(), QStringList{"Form1"});
    }

    void fileEditsKeepTheTypedTitle()
    {
        WindowsFixture f(addReviewedCampaign);
        f.run("Form1 review Bulge");
        ReviewControls& page = f.c2;
        page.Text1->selectAll();
        QTest::keyClicks(page.Text1, "Bulge 1944");

        // Adding and removing both change List1 while the title is typed but not saved. Neither
        // may put the stored title back into Text1 or save the typed one along with the file.
        doubleClickEntry(page.File1, "Gui97.txt");
        QCOMPARE(entryTexts(page.List1),
                 (QStringList{"\\Equip97.eqp", "\\Gui97.txt", "\\Names.txt"}));
        QCOMPARE(page.Text1->text(), QString("Bulge 1944"));
        doubleClickEntry(page.List1, "\\Names.txt");
        QCOMPARE(entryTexts(page.List1), (QStringList{"\\Equip97.eqp", "\\Gui97.txt"}));
        QCOMPARE(page.Text1->text(), QString("Bulge 1944"));
        QCOMPARE(f.folder.listFileLines().at(1), QString("Bulge")); // nothing renamed yet

        doubleClickAt(page.Text1);
        QCOMPARE(f.folder.listFileLines().at(1), QString("Bulge 1944"));
        QVERIFY(f.messages.messages.isEmpty());
    }

    void doubleClickOnAListedFileChangesNothing()
    {
        WindowsFixture f(addReviewedCampaign);
        f.run("Form1 review Bulge");
        // The raw bytes are compared, so a second entry for Names.txt, a changed order or
        // different line ends would all show.
        const QByteArray before = f.folder.listFileBytes();
        doubleClickEntry(f.c2.File1, "Names.txt");
        QCOMPARE(entryTexts(f.c2.List1), (QStringList{"\\Equip97.eqp", "\\Names.txt"}));
        QCOMPARE(f.folder.listFileBytes(), before);
        QVERIFY(f.messages.messages.isEmpty());
    }

    void folderChangeWhileReviewingRepointsThePage()
    {
        WindowsFixture f(addReviewedCampaign);
        f.run("Form1 review Bulge");
        doubleClickEntry(f.c4.Dir1, "Other");
        const QString other = toPathText(QDir::cleanPath(f.folder.fileSystemPath("Other")));
        QCOMPARE(entryTexts(f.c2.File1), QStringList{"Misc.txt"});
        QCOMPARE(f.c2.Label1->caption(), other);
        QCOMPARE(f.c4.Label2->caption(), other);
        // Form5 is not on screen during a review, yet its file list must follow the folder too.
        QCOMPARE(f.c5.File1->path(), other);

        doubleClickEntry(f.c2.File1, "Misc.txt");
        // The stored path names the folder the file was picked from, so one campaign can hold
        // files of several folders: indexes 2 and 3 still belong to "Camp".
        QCOMPARE(f.folder.listFileLines().at(4), other + "\\Misc.txt");
        QCOMPARE(f.visibleWindows(), (QStringList{"Form2", "Form4"}));
    }
};

TAVRIN_REGISTER_TEST(ReviewPageTest)

#include "ReviewPageTest.moc"
