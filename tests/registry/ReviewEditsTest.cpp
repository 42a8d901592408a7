/*
 * Checks looking up a registered campaign for review and then adding, removing or renaming in it,
 * all against a real list file in a temporary folder. Each test builds a ReviewFixture, picks a
 * title so that FindForReview fills the review controls and sets ReviewSlot, then calls one of the
 * edit functions on that same record. Results are compared in three places: the slots in memory,
 * the lines of the saved file and the lists shown to the user. An edit depends on the lookup
 * before it, so review() comes first in the edit tests.
 */
#include "RegistryTestHelpers.h"
#include "support/Permissions.h"
#include "support/TestMain.h"
#include "support/Unprivileged.h"

#include "holding/Texts.h"
#include "registry/ReadListFile.h"
#include "registry/ReviewEdits.h"

#include <QFile>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// Two registered campaigns: "Bulge" with files in two folders, "Empty" with none; and a folder
// "Extra" on the review page's file list.
struct ReviewFixture : RegistryFixture
{
    ReviewFixture()
    {
        // These land in slots 3 to 7. Slot 4 is left free for the add test, slot 6 is too short to
        // be listed, and slot 7 names no folder.
        bulgeFiles = {"D:\\First\\Equip97.eqp", "", "D:\\Second\\Names.txt", "x", "Handmade.txt"};
        folder.writeListFile(listFileItems({{"Bulge", bulgeFiles}, {"Empty", {}}}));
        ReadListFile(holding);
        // The slots without a backslash are a hand edit: the file is damaged, and read whole.
        messages.messages.clear();
        // A folder that no record holds, so a test can tell a lookup that left WorkFolder alone
        // from one that changed it.
        holding.WorkFolder = QStringLiteral("C:\\Before");
        for (const char* name : {"Panzer2.dat", "Names.txt", "Gui97.txt"})
            folder.writeFile(QStringLiteral("Extra/") + name, "x");
    }

    // Selects the title in the names list and runs the lookup on that selection. The lookup may
    // move WorkFolder to one of the record's own folders, so showExtraFolder() has to come after
    // this call.
    void review(const QString& title)
    {
        namesList.select(title);
        FindForReview(holding);
    }

    void showExtraFolder()
    {
        holding.WorkFolder = folder.pathText("Extra");
        reviewFiles.setPath(holding.error, holding.WorkFolder);
    }

    // Selects by position in the names now listed. A name that is not there would give the index
    // -1, so the folder must be shown first.
    void pickFile(const QString& name)
    {
        reviewFiles.selected = {static_cast<int>(reviewFiles.names.indexOf(name))};
    }

    QStringList bulgeFiles;
};

} // namespace

class ReviewEditsTest : public QObject
{
    Q_OBJECT

private slots:
    void lookupFindsTheSelectedRecord()
    {
        ReviewFixture f;
        f.review("Bulge");
        QCOMPARE(f.holding.CurrentText, QString());
        // ReviewSlot is the slot of the record's title, from which its file slots follow.
        QCOMPARE(f.holding.ReviewSlot, 2);
        QCOMPARE(f.reviewTitle.value, QStringLiteral("Bulge"));
        // Single-character slots are not listed; a slot without a folder still is.
        QCOMPARE(f.reviewEntries.items,
                 (QStringList{"\\Equip97.eqp", "\\Handmade.txt", "\\Names.txt"}));
        // The folder of the last listed slot that names one.
        QCOMPARE(f.holding.WorkFolder, QStringLiteral("D:\\Second"));
    }

    void lookupOfARecordWithoutFilesKeepsTheFolder()
    {
        ReviewFixture f;
        f.review("Empty");
        QCOMPARE(f.holding.CurrentText, QString());
        QCOMPARE(f.holding.ReviewSlot, 12);
        QVERIFY(f.reviewEntries.items.isEmpty());
        QCOMPARE(f.holding.WorkFolder, QStringLiteral("C:\\Before"));
    }

    void lookupFailures_data()
    {
        QTest::addColumn<QString>("selection"); // "<none>" for no selection
        QTest::addColumn<bool>("assembledTitle");
        QTest::newRow("nothing selected") << "<none>" << false;
        QTest::newRow("a title no record holds") << "Stale title" << false;
        // The empty entry normally stands for the pending record. Once that record has a title, no
        // record matches the empty text and the lookup must fail.
        QTest::newRow("empty entry while a title is assembled") << "" << true;
    }

    void lookupFailures()
    {
        QFETCH(QString, selection);
        QFETCH(bool, assembledTitle);
        ReviewFixture f;
        // Set in the store alone, so the names list still offers its empty entry.
        if (assembledTitle)
            f.holding.Slots.set(f.holding.SlotCount, QStringLiteral("Assembled"));
        if (selection == "Stale title")
            f.namesList.items.append(selection);
        if (selection != "<none>")
            f.namesList.select(selection);
        // A leftover from an earlier lookup, which a failed one must clear away.
        f.reviewEntries.items = {"\\old"};
        FindForReview(f.holding);
        QCOMPARE(f.holding.CurrentText, Texts::campaignNotFound());
        QVERIFY(f.reviewEntries.items.isEmpty());
        QCOMPARE(f.holding.WorkFolder, QStringLiteral("C:\\Before"));
    }

    void addingAFileStoresItUnderTheShownFolder()
    {
        ReviewFixture f;
        f.review("Bulge");
        f.showExtraFolder();
        f.pickFile("Panzer2.dat");
        ReviewAddFile(f.holding);
        const QString path = f.folder.pathText("Extra") + "\\Panzer2.dat";
        QCOMPARE(f.holding.Slots(4), path); // the first free file slot
        QCOMPARE(f.folder.listFileLines().value(3), path);
        QCOMPARE(f.reviewEntries.items,
                 (QStringList{"\\Equip97.eqp", "\\Handmade.txt", "\\Names.txt", "\\Panzer2.dat"}));
        QCOMPARE(f.namesList.selectedIndex(), -1);
        QVERIFY(f.messages.messages.isEmpty());
    }

    // "Bulge" already holds Names.txt from D:\Second, while the one picked here lies in Extra. The
    // match is therefore on the file name, not on the whole path.
    void addingAListedFileChangesNothing()
    {
        ReviewFixture f;
        f.review("Bulge");
        f.showExtraFolder();
        f.pickFile("Names.txt");
        const QByteArray before = f.folder.listFileBytes();
        // An unchanged count shows that the names list was not emptied and filled again.
        const int clears = f.namesList.clears;
        ReviewAddFile(f.holding);
        QCOMPARE(f.folder.listFileBytes(), before);
        QCOMPARE(f.namesList.clears, clears);
        QCOMPARE(f.reviewEntries.items.size(), 3);
    }

    // Left out of the file list, and refused should one be picked all the same (it came after
    // the list was made).
    void tavrinsOwnFilesAreNotAdded()
    {
        ReviewFixture f;
        f.review("Bulge");
        f.showExtraFolder();
        f.reviewFiles.names.append(QStringLiteral("Tavrin.txt.lock"));
        f.pickFile("Tavrin.txt.lock");
        const QByteArray before = f.folder.listFileBytes();
        ReviewAddFile(f.holding);
        QCOMPARE(f.messages.messages, QStringList{Texts::ownFileRefused("Tavrin.txt.lock")});
        QCOMPARE(f.folder.listFileBytes(), before);
        QCOMPARE(f.reviewEntries.items.size(), 3);
    }

    void aFullRecordTakesNoFurtherFile()
    {
        ReviewFixture f;
        f.review("Bulge");
        // Fills slots 4, 8, 9 and 10. The "x" in slot 6 is not empty, so it counts as taken
        // although it is never listed.
        for (SlotIndex i = 3; i <= 10; ++i) {
            if (f.holding.Slots(i).isEmpty())
                f.holding.Slots.set(i, QStringLiteral("D:\\Fill\\F%1.txt").arg(i));
        }
        // The ninth slot is free, so one more file fits.
        f.showExtraFolder();
        f.pickFile("Gui97.txt");
        ReviewAddFile(f.holding);
        QCOMPARE(f.holding.Slots(11), f.folder.pathText("Extra") + "\\Gui97.txt");
        QVERIFY(f.messages.messages.isEmpty());

        f.pickFile("Panzer2.dat");
        ReviewAddFile(f.holding);
        QCOMPARE(f.messages.messages, QStringList{Texts::reviewCampaignFull()});
        QVERIFY(!f.reviewEntries.items.contains("\\Panzer2.dat"));
        // Slot 11 is the last file slot of "Bulge"; slot 12 is already the title of "Empty".
        for (SlotIndex i = 3; i <= 11; ++i)
            QVERIFY(!f.holding.Slots(i).endsWith("Panzer2.dat"));
    }

    // Removal leaves a gap: later files do not move up, so Handmade.txt is still in slot 7 after
    // slot 5 was emptied. Its entry shows a backslash that the stored text lacks, and must be
    // matched to the slot all the same.
    void removingAFileEmptiesItsSlot()
    {
        ReviewFixture f;
        f.review("Bulge");
        f.reviewEntries.select("\\Names.txt");
        ReviewRemoveFile(f.holding);
        QCOMPARE(f.holding.Slots(5), QString());
        QCOMPARE(f.folder.listFileLines().value(4), QString());
        QCOMPARE(f.reviewEntries.items, (QStringList{"\\Equip97.eqp", "\\Handmade.txt"}));

        f.reviewEntries.select("\\Handmade.txt");
        ReviewRemoveFile(f.holding);
        QCOMPARE(f.holding.Slots(7), QString());
        QVERIFY(f.messages.messages.isEmpty());
    }

    void doubleClicksOnNothingDoNothing()
    {
        ReviewFixture f;
        f.review("Empty");
        const QByteArray before = f.folder.listFileBytes();
        ReviewAddFile(f.holding);    // no file selected
        ReviewRemoveFile(f.holding); // no entry
        // The lookup put "Empty" in the title field, so it is cleared to try a rename without a
        // title.
        f.reviewTitle.value.clear();
        ReviewRename(f.holding); // empty title
        QCOMPARE(f.folder.listFileBytes(), before);
        QCOMPARE(f.holding.Slots(12), QStringLiteral("Empty"));
        QVERIFY(f.messages.messages.isEmpty());
    }

    void renamingSavesTheNewTitle()
    {
        ReviewFixture f;
        f.review("Empty");
        f.reviewTitle.value = QStringLiteral("Full, at last");
        ReviewRename(f.holding);
        QCOMPARE(f.folder.listFileLines().value(11), QStringLiteral("Full, at last"));
        QCOMPARE(f.namesList.items, (QStringList{"", "Bulge", "Full, at last"}));
        QVERIFY(f.messages.messages.isEmpty());
    }

    // One title that slot 2 already holds, two that the list file cannot store, and one that is
    // too long.
    void refusedRenamesChangeNothing_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("another record's title") << "Bulge" << Texts::titleTaken("Bulge");
        QTest::newRow("double quote") << "A \"B\"" << Texts::textNotStorable("A \"B\"");
        QTest::newRow("outside the code page") << "Ω" << Texts::textNotStorable("Ω");
        QTest::newRow("longer than any path") << QString(32768, 'x') << Texts::textTooLong();
    }

    void refusedRenamesChangeNothing()
    {
        QFETCH(QString, title);
        QFETCH(QString, message);
        ReviewFixture f;
        f.review("Empty");
        const QByteArray before = f.folder.listFileBytes();
        f.reviewTitle.value = title;
        ReviewRename(f.holding);
        QCOMPARE(f.messages.messages, QStringList{message});
        QCOMPARE(f.holding.Slots(12), QStringLiteral("Empty"));
        QCOMPARE(f.folder.listFileBytes(), before);
    }

    // The pending record's title is on the list too: its registration would be refused after.
    void renamingToThePendingRecordsTitleIsRefused()
    {
        ReviewFixture f;
        f.holding.Slots.set(f.holding.SlotCount, QStringLiteral("Waiting"));
        f.review("Empty");
        f.reviewTitle.value = QStringLiteral("Waiting");
        ReviewRename(f.holding);
        QCOMPARE(f.messages.messages, QStringList{Texts::titleTaken("Waiting")});
        QCOMPARE(f.holding.Slots(12), QStringLiteral("Empty"));
    }

    // The pending record's files lie past SlotCount: its first is slot 23, within the limit of 32.
    // The file keeps its 22 lines, which are the count, two records of ten and the pending title.
    void pendingRecordEditsStayInMemory()
    {
        ReviewFixture f;
        f.review(""); // the pending record, whose title is empty
        QCOMPARE(f.holding.ReviewSlot, f.holding.SlotCount);
        f.showExtraFolder();
        f.pickFile("Gui97.txt");
        ReviewAddFile(f.holding);
        QCOMPARE(f.holding.Slots(23), f.folder.pathText("Extra") + "\\Gui97.txt");
        QCOMPARE(f.folder.listFileLines().size(), 22);
        QCOMPARE(f.reviewEntries.items, QStringList{"\\Gui97.txt"});
    }

    // Root may write a read-only file, so this runs as an unprivileged user.
    void aFailedSaveShowsTheRecordAsStored()
    {
        ReviewFixture f;
        f.review("Empty");
        openToEveryone(f.folder.fileSystemPath());
        QFile::setPermissions(f.folder.fileSystemPath("Tavrin.txt"), readable);
        f.showExtraFolder();
        // QVERIFY and QCOMPARE leave the function with a plain return, which does not fit a lambda
        // that gives a bool. The outcome is gathered here and checked once afterwards.
        const bool asExpected = runUnprivileged([&] {
            f.reviewTitle.value = QStringLiteral("Lost rename");
            ReviewRename(f.holding);
            // Both the title field and the slot must be back to the stored title, or the page
            // would show a rename that never reached the file.
            const bool renameUndone = f.reviewTitle.value == QStringLiteral("Empty") &&
                                      f.holding.Slots(12) == QStringLiteral("Empty");
            f.pickFile("Names.txt");
            ReviewAddFile(f.holding);
            const QString message =
                Texts::listFileNotWritten(QStringLiteral("The file is not writable"));
            // The messages are not cleared between the two edits, so the same text is expected
            // twice, once for each failed save.
            return renameUndone && f.reviewEntries.items.isEmpty() &&
                   f.holding.Slots(13).isEmpty() &&
                   f.messages.messages == QStringList({message, message});
        });
        QVERIFY(asExpected);
    }
};

TAVRIN_REGISTER_TEST(ReviewEditsTest)
#include "ReviewEditsTest.moc"
