#include "support/FakeControls.h"
#include "support/GameFolderFixture.h"
#include "support/TestMain.h"

#include "WindowControls.h"
#include "holding/Holding.h"
#include "platform/system/ProcessStarter.h"
#include "screens/ProgramWindows.h"
#include "screens/frmSplash.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace tavrin;
using namespace tavrin::test;

namespace {

const QString loading = QStringLiteral("Loading Files.........");

// Notes when the status label is first painted with the loading text (the first tick), and
// when the main window is first painted (the splash has given way to it).
class PaintWatch : public QObject
{
public:
    PaintWatch(const QElapsedTimer& clock, QWidget& status, QWidget& mainWindow, QEventLoop& loop)
        : m_clock(clock), m_status(status), m_mainWindow(mainWindow), m_loop(loop)
    {
        status.installEventFilter(this);
        mainWindow.installEventFilter(this);
    }

    std::optional<qint64> firstTick;
    std::optional<qint64> mainWindowShown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const qint64 now = m_clock.elapsed();
            if (watched == &m_status && !firstTick &&
                static_cast<LabelWidget&>(m_status).caption() == loading)
                firstTick = now;
            if (watched == &m_mainWindow && m_mainWindow.isVisible() && !mainWindowShown) {
                mainWindowShown = now;
                m_loop.quit();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& m_clock;
    QWidget& m_status;
    QWidget& m_mainWindow;
    QEventLoop& m_loop;
};

} // namespace

// The splash's two waits with the program's own windows, on whatever platform the tests run
// (the Windows round runs this class on the Windows platform too).
class SplashTimingTest : public QObject
{
    Q_OBJECT

private slots:
    void waitsOneSecondThenFourToTheMainWindow()
    {
        GameFolderFixture folder;
        folder.writeListFile({"12", "Adler", "", "", "", "", "", "", "", "", "", ""});
        folder.makeStockSet();
        MessageRecorder messages;
        QtProcessStarter processStarter;
        ProgramEndRecorder programEnd;
        FakeCurrentDirectory currentDirectory;
        currentDirectory.current = folder.folderText();
        Holding holding{Services{messages, processStarter, programEnd, currentDirectory}};
        ProgramWindows windows(holding);

        QElapsedTimer clock;
        clock.start();
        QPointer<frmSplash> splash = new frmSplash(holding, windows.flows);
        const qint64 armed = clock.elapsed(); // the load has shown the splash and armed its timer
        // The program's own event loop, as the program runs (a test's waits would add their
        // own steps of some milliseconds).
        QEventLoop loop;
        PaintWatch watch(clock, *control<LabelWidget>(splash, "Label1"), *windows.main(), loop);
        QTimer::singleShot(15000, &loop, &QEventLoop::quit);
        loop.exec();
        QVERIFY(watch.mainWindowShown.has_value());
        QVERIFY(watch.firstTick.has_value());
        QCOMPARE(messages.messages, QStringList{});
        const qint64 firstWait = *watch.firstTick - armed;
        const qint64 nextWait = *watch.mainWindowShown - *watch.firstTick;
        qInfo("waits: %lld ms, then %lld ms", firstWait, nextWait);
        QVERIFY2(qAbs(firstWait - 1000) <= 50, qPrintable(QString::number(firstWait)));
        QVERIFY2(qAbs(nextWait - 4000) <= 50, qPrintable(QString::number(nextWait)));
        delete splash.data();
    }
};

TAVRIN_REGISTER_TEST(SplashTimingTest)
#include "SplashTimingTest.moc"
