/*
 * Sends Qt events and direct calls to the main window, the removal question, the variant picker
 * and the progress window, and checks what they leave behind. A small archive reaches the form by
 * a drop, by its queue or by a direct add; the outcome is then read from the game folder, the list
 * control, the start button, the recorded messages and the holding that form and flows share.
 * Dialogs that block their caller are answered by zero timers, which have to be armed before the
 * call that opens the dialog. Additions that follow from the event loop are awaited with the QTRY
 * macros.
 */
#include "support/ArchiveBuilder.h"
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/TestMain.h"

#include "ListEntries.h"
#include "WindowControls.h"

#include "download/RemoveCampaign.h"
#include "holding/Texts.h"
#include "registry/ReadListFile.h"
#include "screens/DownloadPages.h"
#include "screens/Form1.h"
#include "screens/WindowFlows.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// The main window, shown, over a game folder with one registered campaign.
struct DownloadWindowsFixture : GameFolderRun
{
    // The form is already constructed by its member initializer when this body runs, so the list
    // file is written and read between the form's construction and its first showing.
    DownloadWindowsFixture() : GameFolderRun({.stockSet = true})
    {
        folder.writeListFile(listFileItems({{"Zestorer", {}}}));
        ReadListFile(holding);
        form1->show();
    }
    // The body runs before the members and the base are destroyed, so the form goes while flows
    // and holding still exist. If the form was deleted earlier, the QPointer is null and the
    // delete does nothing.
    ~DownloadWindowsFixture() { delete form1.data(); }
    DownloadWindowsFixture(const DownloadWindowsFixture&) = delete;
    DownloadWindowsFixture& operator=(const DownloadWindowsFixture&) = delete;

    // Returns the full path of an archive holding one equipment file, one scenario and a text. The
    // tests expect the campaign to be titled after the archive: "Fall Gelb.zip" ends up in
    // Campaigns/Fall Gelb.
    QString makeDownload(const QString& name)
    {
        const QString path = downloads.filePath(name);
        writeArchive(path, "zip",
                     {{"Equip97.eqp", "set"}, {"One.scn", "scenario"}, {"Readme.txt", "r"}});
        return path;
    }

    // Drops the path on the main window as a file manager would.
    bool drop(const QString& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint where = form1->rect().center();
        // The events are sent, not posted, so each handler has finished when sendEvent returns,
        // and data may live on the stack. A drag event starts out ignored; acceptance therefore
        // comes from a handler.
        QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(form1, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(where, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(form1, &dropped);
        // True means that the drag was accepted and the drop delivered, not that the campaign has
        // been added.
        return true;
    }

    // visualRect gives viewport coordinates, so the event goes to the viewport and not to the list
    // itself. The title must already be in the list. Once this returns, menuEntry can look for the
    // menu.
    void openMenuOn(const QString& title)
    {
        SortedListView& list = *MainControls(form1).List1;
        const QPoint at = list.visualRect(entry(&list, title)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list.viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list.viewport(), &event);
    }

    // Finds the menu among the list's descendants, so openMenuOn has to come first. The text must
    // match exactly; without a menu or a matching entry the result is null.
    QAction* menuEntry(const QString& text)
    {
        if (QMenu* menu = MainControls(form1).List1->findChild<QMenu*>()) {
            for (QAction* action : menu->actions()) {
                if (action->text() == text)
                    return action;
            }
        }
        return nullptr;
    }

    QTemporaryDir downloads;
    // Members are initialized in the order of their declaration: flows needs the holding of the
    // base, and form1 needs both, so form1 has to stay below flows.
    WindowFlows flows{holding};
    QPointer<Form1> form1 = new Form1(holding, flows);
};

// Answers the removal question that opens next: Yes, with its check box set as given.
void answerRemovalSoon(bool alsoFiles, QString* asked)
{
    // The timer fires inside the event loop of the question, so this has to be called before the
    // action that opens it. The pointer is copied into the lambda, and the string behind it must
    // still exist then. If another window or none is modal, the string stays empty and the
    // caller's comparison fails.
    QTimer::singleShot(0, [=] {
        auto* question = dynamic_cast<RemovalQuestion*>(QApplication::activeModalWidget());
        if (!question)
            return;
        *asked = question->text();
        // The question may come without a check box; alsoFiles then has no effect.
        if (question->filesBox())
            question->filesBox()->setChecked(alsoFiles);
        question->yesButton()->click();
    });
}

} // namespace

// The fixture is a local of each slot that needs the main window, so the form is deleted even when
// a failed check returns early.
class DownloadWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    // The drop's handler only takes the path: the drag's source (and under Wine the drop)
    // waits for it, and the add asks and tells things. The add follows from the event loop.
    void aDroppedDownloadIsAddedAfterTheDropAndPicked()
    {
        DownloadWindowsFixture f;
        QVERIFY(f.drop(f.makeDownload("Fall Gelb.zip")));
        // No event loop has run since the drop, so a folder or message here would mean that the
        // handler did the adding itself.
        QVERIFY(!f.folder.exists("Campaigns/Fall Gelb"));
        QVERIFY(f.messages.messages.isEmpty());

        QTRY_COMPARE(f.holding.CurrentText, QStringLiteral("Fall Gelb"));
        QVERIFY(MainControls(f.form1).Command1->caption().endsWith("Fall Gelb"));
        QVERIFY(f.folder.exists("Campaigns/Fall Gelb/Equip97.eqp"));
        QCOMPARE(f.messages.messages.size(), 1);
    }

    // A download that comes while a question is open over the main window, or while a page is
    // shown in its place, waits; one that comes during another's add (its message open) waits
    // for that add to end.
    void queuedDownloadsWaitForTheMainWindowAndComeOneByOne()
    {
        DownloadWindowsFixture f;
        const QString first = f.makeDownload("Fall Gelb.zip");
        const QString second = f.makeDownload("Weserubung.zip");
        QMessageBox question(QMessageBox::NoIcon, "Tavrin", "Open", QMessageBox::Ok, f.form1);
        question.open(); // window modal, as the removal question and the version picker are
        f.form1->queueDownload(first);
        // Gives a wrongly early add the time to show itself; the same holds for the wait after
        // hiding.
        QTest::qWait(300);
        QVERIFY(!f.folder.exists("Campaigns/Fall Gelb"));
        question.close();
        // No events are processed between closing the question and hiding the form, so the queued
        // download gets no chance to start in between.
        f.form1->hide();
        QTest::qWait(300);
        QVERIFY(!f.folder.exists("Campaigns/Fall Gelb"));

        bool secondAddedDuringFirst = false;
        f.messages.whileShown = [&] {
            // The second download's own message calls this too; without the return it would queue
            // the same archive again.
            if (f.messages.messages.size() > 1)
                return;
            f.form1->queueDownload(second);
            QTest::qWait(400);
            // Stored and checked later, because a QVERIFY in here would leave just the lambda and
            // let the test run on.
            secondAddedDuringFirst = f.folder.exists("Campaigns/Weserubung");
        };
        f.form1->show();
        QTRY_VERIFY(f.folder.exists("Campaigns/Weserubung/Equip97.eqp"));
        QVERIFY(!secondAddedDuringFirst);
        QVERIFY(f.folder.exists("Campaigns/Fall Gelb/Equip97.eqp"));
        QCOMPARE(f.messages.messages.size(), 2);
        QCOMPARE(entryTexts(MainControls(f.form1).List1),
                 (QStringList{"", "Fall Gelb", "Weserubung", "Zestorer"}));
        QCOMPARE(f.holding.CurrentText, QStringLiteral("Weserubung"));
    }

    void aDragOfSeveralFilesOrOfTextIsRefused()
    {
        DownloadWindowsFixture f;
        QMimeData text;
        // The text looks like a file name but carries no URL, so it must not count as a download.
        text.setText("Fall Gelb.zip");
        QDragEnterEvent enter({10, 10}, Qt::CopyAction, &text, Qt::LeftButton, {});
        QCoreApplication::sendEvent(f.form1, &enter);
        QVERIFY(!enter.isAccepted());
        QMimeData two;
        two.setUrls({QUrl::fromLocalFile(f.makeDownload("a.zip")),
                     QUrl::fromLocalFile(f.makeDownload("b.zip"))});
        QDragEnterEvent enterTwo({10, 10}, Qt::CopyAction, &two, Qt::LeftButton, {});
        QCoreApplication::sendEvent(f.form1, &enterTwo);
        QVERIFY(!enterTwo.isAccepted());
    }

    void theMenuRemovesACampaignAndWhatItPlaced()
    {
        DownloadWindowsFixture f;
        // Adds without the queue, so the result can be checked as soon as the call returns.
        f.form1->addFromDownload(f.makeDownload("Fall Gelb.zip"));
        QCOMPARE(f.holding.CurrentText, QStringLiteral("Fall Gelb")); // picked
        f.openMenuOn("Fall Gelb");
        QAction* remove = f.menuEntry(Texts::removeMenuEntry());
        QVERIFY(remove);
        QString asked;
        answerRemovalSoon(true, &asked);
        remove->trigger();
        QCOMPARE(asked, Texts::removeQuestionWithFiles("Fall Gelb"));
        QVERIFY(!f.folder.exists("Campaigns/Fall Gelb"));
        QVERIFY(!f.folder.exists("SCENARIO/One.scn"));
        QVERIFY(!f.folder.listFileLines().contains("Fall Gelb"));
        QVERIFY(!entryTexts(MainControls(f.form1).List1).contains("Fall Gelb"));
        QCOMPARE(f.holding.CurrentText, QString());
        QCOMPARE(MainControls(f.form1).Command1->caption(),
                 QStringLiteral("Start Panzer General II"));
    }

    // The start button names the campaign picked last, whatever a review or a failed start
    // left in the shared status since.
    void removingThePickedCampaignClearsTheStartButton()
    {
        DownloadWindowsFixture f;
        clickEntry(MainControls(f.form1).List1, "Zestorer");
        QVERIFY(MainControls(f.form1).Command1->caption().endsWith("Zestorer"));
        // The shared text no longer equals "Zestorer", so the removal cannot rely on it to tell
        // whether the button names this campaign.
        f.holding.CurrentText = Texts::campaignNotFound();
        f.openMenuOn("Zestorer");
        QString asked;
        answerRemovalSoon(false, &asked);
        f.menuEntry(Texts::removeMenuEntry())->trigger();
        QCOMPARE(asked, Texts::removeQuestion("Zestorer"));
        QCOMPARE(MainControls(f.form1).Command1->caption(),
                 QStringLiteral("Start Panzer General II"));
    }

    void aCampaignNotFromADownloadIsAskedAboutPlainly()
    {
        DownloadWindowsFixture f;
        // Zestorer comes from the list file alone, so the question is the one without files, yet
        // its line must still leave the list file.
        f.openMenuOn("Zestorer");
        QString asked;
        answerRemovalSoon(false, &asked);
        f.menuEntry(Texts::removeMenuEntry())->trigger();
        QCOMPARE(asked, Texts::removeQuestion("Zestorer"));
        QVERIFY(!f.folder.listFileLines().contains("Zestorer"));
    }

    void theVariantPickerReturnsThePickedRow()
    {
        VariantPicker picker;
        // choose() returns after the dialog has closed, so the answer is scheduled first. Row 1 is
        // "House rules", hence the result 1; the rejected second round on the same picker gives
        // -1.
        QTimer::singleShot(0, &picker, [&picker] {
            picker.list()->setCurrentRow(1);
            picker.accept();
        });
        QCOMPARE(picker.choose({"Plain", "House rules"}), 1);
        QTimer::singleShot(0, &picker, &QDialog::reject);
        QCOMPARE(picker.choose({"Plain", "House rules"}), -1);
    }

    void theProgressWindowComesAfterHalfASecondAndCancels()
    {
        QWidget parent;
        parent.show();
        AddProgressWindow progress(&parent, "Big.zip");
        QVERIFY(progress.keepGoing(1, 100));
        QVERIFY(!progress.window());
        QElapsedTimer clock;
        clock.start();
        // The clock stays below 700 ms, so the reported progress stops at 69 of 100 and the window
        // has to appear because of the time passed, not because the work is complete.
        while (clock.elapsed() < 700)
            QVERIFY(progress.keepGoing(clock.elapsed() / 10, 100));
        QVERIFY(progress.window() && progress.window()->isVisible());
        progress.pause(); // a question over it
        QVERIFY(!progress.window()->isVisible());
        // After a pause the next report brings the window back at once, without a new delay.
        QVERIFY(progress.keepGoing(75, 100));
        QVERIFY(progress.window()->isVisible());
        progress.window()->cancel();
        // Cancelling is passed on through the return value: false tells the working code to stop.
        QVERIFY(!progress.keepGoing(80, 100));
    }
};

TAVRIN_REGISTER_TEST(DownloadWindowsTest)
#include "DownloadWindowsTest.moc"
