/*
 * Runs StartReview on a campaign whose recorded equipment file lies in a folder that does not
 * exist, and checks that it fails with one message while the work folder, both labels and the
 * review list show the folder they started on.
 */
#include "support/GameFolderRun.h"
#include "support/TestMain.h"

#include "gamefolder/StartReview.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

// The Review button's lookup and folder change, without the windows.
class StartReviewTest : public QObject
{
    Q_OBJECT

private slots:
    void reviewOfAFolderThatIsGoneKeepsWorkFolderOnTheShownFolder()
    {
        GameFolderRun f;
        f.folder.writeFile("Shown/a.txt", "a");
        f.holding.WorkFolder = f.folder.pathText("Shown");
        f.setupFiles.setPath(f.holding.error, f.holding.WorkFolder);
        f.reviewFiles.setPath(f.holding.error, f.holding.WorkFolder);
        f.holding.SlotCount = 12;
        f.holding.SlotLimit = 22;
        f.holding.Slots.makeAnew(22);
        f.holding.Slots.set(2, "Adler");
        // Gone is never created, so this slot holds a path whose folder cannot be opened.
        f.holding.Slots.set(3, f.folder.pathText("Gone") + "\\Equip97.eqp");
        f.namesList.items = QStringList{"", "Adler"};
        f.namesList.select("Adler");

        QVERIFY(!StartReview(f.holding));
        QCOMPARE(f.messages.messages.size(), 1);
        QVERIFY(!f.messages.messages[0].isEmpty());
        QCOMPARE(f.holding.WorkFolder, f.folder.pathText("Shown"));
        QCOMPARE(f.folderPathLabel.value, f.folder.pathText("Shown"));
        QCOMPARE(f.reviewFolderLabel.value, f.folder.pathText("Shown"));
        QCOMPARE(f.reviewFiles.folder, f.folder.pathText("Shown"));
        // The failed folder change must not leave its error set for whatever runs next.
        QVERIFY(!f.holding.error.isSet());
    }
};

TAVRIN_REGISTER_TEST(StartReviewTest)
#include "StartReviewTest.moc"
