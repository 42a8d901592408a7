/*
 * Drives the splash window through its two timer ticks and checks what is on screen after each.
 * The first tick loads the game folder and fills the main window's list; the second destroys the
 * splash and shows the main window. The fixture uses hour-long timings, so ticks come only from
 * tick(), except in the last test, where the real timer runs. Messages raised by the load reach a
 * recorder that runs a callback while a message is open, and there the tests deliver stray ticks
 * or look at the windows.
 */
#include "support/FakeControls.h"
#include "support/GameFolderFixture.h"
#include "support/TestMain.h"

#include "WindowControls.h"
#include "holding/Holding.h"
#include "holding/Texts.h"
#include "platform/qt/QtServices.h"
#include "platform/system/ProcessStarter.h"
#include "screens/Form1.h"
#include "screens/WindowFlows.h"
#include "screens/frmSplash.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tavrin;
using namespace tavrin::test;

namespace {

const QString loading = QStringLiteral("Loading Files.........");

// Records each message; while one is "open" it runs whatever a test gives it, as the event
// loop of a real message box would. Boxed, it shows the program's own message box, runs that
// once the box is on screen, and presses its OK button.
class OpenMessages : public MessageService
{
public:
    void show(const QString& text) override
    {
        // Recorded before the callback runs, so the list already holds the open message when a
        // test looks at it.
        messages.append(text);
        if (!boxed) {
            if (whileOpen)
                whileOpen();
            return;
        }
        // Started before the box opens, because show() below returns only once the box is closed.
        // The timer fires from the event loop that the box runs meanwhile.
        QTimer pressOk;
        QObject::connect(&pressOk, &QTimer::timeout, [this, &pressOk] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The box may not be on screen yet; the next timeout, 10 ms later, looks again.
            if (!box || !box->isVisible())
                return;
            // Stopped before the callback, which may run the event loop itself; a further timeout
            // there would run the callback a second time for the same box.
            pressOk.stop();
            if (whileOpen)
                whileOpen();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        pressOk.start(10);
        QtMessageBox().show(text);
    }
    bool ask(const QString& text, const QString&, const QString&) override
    {
        // A question is recorded by its text alone, and the answer is true whatever the choices
        // are.
        show(text);
        return true;
    }
    QStringList messages;
    std::function<void()> whileOpen;
    bool boxed = false;
};

// A game folder with two campaigns and its stock set, the main window, and the splash once
// started. Timer ticks come only when a test delivers them, unless it asks for short timings.
struct SplashFixture
{
    SplashFixture()
    {
        currentDirectory.current = folder.folderText();
        holding.controls.instructionsText = &instructions;
        flows.attach({form1.data()});
        // The leading 22 counts the entries of the list, itself included: Zestorer's ten start at
        // entry 1, Adler's ten at entry 11, and one blank entry closes the list. The titles are
        // out of alphabetical order, so the tests also see the list sorted.
        folder.writeListFile({"22",    "Zestorer", "", "", "", "", "", "", "", "", "",
                              "Adler", "",         "", "", "", "", "", "", "", "", ""});
        folder.makeStockSet();
    }
    ~SplashFixture()
    {
        // The callback refers to locals of the test that were declared after the fixture and are
        // already gone here. The windows are deleted next, while the holding and the flows they
        // were given still exist.
        messages.whileOpen = nullptr;
        delete splash.data();
        delete form1.data();
    }
    SplashFixture(const SplashFixture&) = delete;
    SplashFixture& operator=(const SplashFixture&) = delete;

    void start(SplashTimings timings = {3600000, 3600000})
    {
        splash = new frmSplash(holding, flows, timings);
    }

    // Calls the timer's handler by name and at once, so the whole tick, with any message it opens,
    // is over when this returns.
    void tick() { QMetaObject::invokeMethod(splash.data(), "Timer1_Timer"); }

    bool splashDestroyed()
    {
        // An object given to deleteLater() lives on until the event loop handles its deletion.
        // Delivering those events here makes the result certain without waiting, and the QPointer
        // then reads null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return splash.isNull();
    }

    bool bothVisible() const
    {
        return splash && splash->isVisible() && form1 && form1->isVisible();
    }

    QStringList listed() const
    {
        QStringList texts;
        const auto* names = control<SortedListView>(form1, "List1");
        for (int i = 0; i < names->count(); ++i)
            texts.append(names->itemText(i));
        return texts;
    }

    // The order of these members matters: the services come before the holding that takes them,
    // and the flows before the main window that is built with them.
    OpenMessages messages;
    QtProcessStarter processStarter;
    ProgramEndRecorder programEnd;
    FakeCurrentDirectory currentDirectory;
    FakeTextBox instructions;
    Holding holding{Services{messages, processStarter, programEnd, currentDirectory}};
    GameFolderFixture folder;
    WindowFlows flows{holding};
    QPointer<Form1> form1 = new Form1(holding, flows);
    QPointer<frmSplash> splash;
};

} // namespace

class SplashTest : public QObject
{
    Q_OBJECT

private slots:
    void firstTickLoadsAndTheNextShowsTheMainWindow()
    {
        SplashFixture f;
        f.start();
        QVERIFY(f.splash->isVisible());
        QVERIFY(!f.form1->isVisible());
        QCOMPARE(control<LabelWidget>(f.splash, "Label1")->caption(), QString());
        QCOMPARE(control<QLabel>(f.splash, "imgLogo")->pixmap().size(), QSize(120, 145));
        QCOMPARE(control<TimerControl>(f.splash, "Timer1")->interval(), 3600000);
        // Still empty, since the load belongs to the first tick and not to the making of the
        // windows.
        QCOMPARE(f.listed(), QStringList{});

        f.tick();
        QCOMPARE(control<LabelWidget>(f.splash, "Label1")->caption(), loading);
        QCOMPARE(f.holding.SplashStage, 2);
        QCOMPARE(f.listed(), (QStringList{"", "Adler", "Zestorer"}));
        QVERIFY(!f.instructions.value.isEmpty());
        QCOMPARE(f.messages.messages, QStringList{});
        QVERIFY(f.splash->isVisible());
        QVERIFY(!f.form1->isVisible());

        f.tick();
        QVERIFY(f.splashDestroyed());
        QVERIFY(f.form1->isVisible());
        QCOMPARE(f.listed(), (QStringList{"", "Adler", "Zestorer"}));
    }

    void tickWhileAMessageOfTheLoadIsOpenDoesNothing_data()
    {
        QTest::addColumn<bool>("listFile");
        QTest::addColumn<bool>("stockSet");
        QTest::newRow("list file missing") << false << true;
        QTest::newRow("stock set missing") << true << false;
        QTest::newRow("both missing") << false << false;
    }

    // Runs once for each row above. Stray ticks arrive while the first tick is still waiting on a
    // message, and they must neither load again nor move on to the main window.
    void tickWhileAMessageOfTheLoadIsOpenDoesNothing()
    {
        QFETCH(bool, listFile);
        QFETCH(bool, stockSet);
        SplashFixture f;
        if (!listFile)
            QFile::remove(f.folder.fileSystemPath("Tavrin.txt"));
        if (!stockSet)
            QDir(f.folder.fileSystemPath("SSI")).removeRecursively();
        int ticksWhileOpen = 0;
        f.messages.whileOpen = [&] {
            f.tick();
            f.tick();
            // Counted ahead of the checks, because a failing QVERIFY leaves only this lambda.
            ++ticksWhileOpen;
            QVERIFY(!f.splashDestroyed());
            QVERIFY(f.splash->isVisible());
            QVERIFY(!f.form1->isVisible());
        };
        f.start();

        f.tick();
        QStringList expected;
        if (!listFile)
            expected.append(Texts::listFileNotFound(f.folder.folderText()));
        if (!stockSet)
            expected.append(Texts::stockSetNotFound(f.folder.folderText()));
        QCOMPARE(f.messages.messages, expected); // the load ran once
        // One callback for each message: with both missing, two messages open and four stray ticks
        // are delivered.
        QCOMPARE(ticksWhileOpen, expected.size());
        QCOMPARE(f.listed(), listFile ? (QStringList{"", "Adler", "Zestorer"}) : QStringList{""});
        // The same stage as after a load without messages, so the ignored ticks did not advance
        // it.
        QCOMPARE(f.holding.SplashStage, 2);
        QVERIFY(f.splash->isVisible());

        f.tick();
        QVERIFY(f.splashDestroyed());
        QVERIFY(f.form1->isVisible());
    }

    // Under a window manager the splash could stand above a message's box, and the start looked
    // hung: each box opens with the splash out of the way, and the main window follows the last.
    void messagesOfTheLoadOpenWithTheSplashAside_data()
    {
        QTest::addColumn<bool>("stockSet");
        QTest::addColumn<int>("messages");
        QTest::newRow("list file missing") << true << 1;
        QTest::newRow("list file and stock set missing") << false << 2;
    }

    // Uses real message boxes, unlike the test above, where the splash stays visible during a
    // message. Here it must be hidden by the time a box is on screen.
    void messagesOfTheLoadOpenWithTheSplashAside()
    {
        QFETCH(bool, stockSet);
        QFETCH(int, messages);
        SplashFixture f;
        QFile::remove(f.folder.fileSystemPath("Tavrin.txt"));
        if (!stockSet)
            QDir(f.folder.fileSystemPath("SSI")).removeRecursively();
        QList<bool> splashOnScreen;
        f.messages.boxed = true;
        f.messages.whileOpen = [&] {
            splashOnScreen.append(f.splash && f.splash->isVisible());
            QVERIFY(!f.form1->isVisible());
        };
        f.start();

        f.tick();
        QCOMPARE(f.messages.messages.size(), messages);
        // Compares the length too: for two messages the expected value is {false, false}, so a box
        // that never ran the callback fails as well.
        QCOMPARE(splashOnScreen, QList<bool>(messages, false));
        QVERIFY(f.splashDestroyed()); // at once, not at the next tick
        QVERIFY(f.form1->isVisible());
        QCOMPARE(f.listed(), QStringList{""});
    }

    void runsByItsTimerWithTheMainWindowNeverBesideTheSplash()
    {
        SplashFixture f;
        QDir(f.folder.fileSystemPath("SSI")).removeRecursively();
        bool overlapped = false;
        // The message stays open longer than the next tick's interval.
        f.messages.whileOpen = [&] {
            // qWait runs the event loop, so the splash's timer can fire during these 300 ms, well
            // past the 50 ms interval. Both windows are sampled about every 10 ms.
            QElapsedTimer open;
            open.start();
            while (open.elapsed() < 300) {
                QTest::qWait(10);
                overlapped = overlapped || f.bothVisible();
            }
        };
        f.start({20, 50});

        QElapsedTimer elapsed;
        elapsed.start();
        // Ends when the splash is gone or after ten seconds, so a splash that never closes fails
        // the check below instead of hanging the run.
        while (!f.splashDestroyed() && elapsed.elapsed() < 10000) {
            overlapped = overlapped || f.bothVisible();
            QTest::qWait(5);
        }
        QVERIFY(f.splash.isNull());
        QVERIFY(!overlapped);
        QVERIFY(f.form1->isVisible());
        QCOMPARE(f.messages.messages, QStringList{Texts::stockSetNotFound(f.folder.folderText())});
        QCOMPARE(f.listed(), (QStringList{"", "Adler", "Zestorer"}));
    }
};

TAVRIN_REGISTER_TEST(SplashTest)
#include "SplashTest.moc"
