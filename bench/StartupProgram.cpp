// The program as it starts, with the splash's two waits cut to 1 ms each (0 stops its timer),
// ending as soon as the main window has first been painted; or, with --empty-window, an empty
// window of the toolkit shown and painted by the same build. Started in the game folder by
// bench_startup; prints the most memory it held, in megabytes.
#include "BenchSupport.h"

#include "gamefolder/LoadAtStartup.h"
#include "holding/Holding.h"
#include "platform/files/CurrentDirectory.h"
#include "platform/qt/QtServices.h"
#include "platform/system/ProcessStarter.h"
#include "screens/ProgramWindows.h"
#include "screens/frmSplash.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <cstring>

using namespace tavrin;

namespace {

// Ends the event loop once the watched window has been painted for the first time.
class QuitAfterFirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
};

int showEmptyWindow(QApplication& app)
{
    QWidget window;
    QuitAfterFirstPaint quit;
    window.installEventFilter(&quit);
    window.resize(386, 369);
    window.show();
    return app.exec();
}

int startToMainWindow(QApplication& app)
{
    QtMessageBox messages;
    QtProcessStarter processStarter;
    QtProgramEnd programEnd;
    QtCurrentDirectory currentDirectory;
    settleGameFolder(currentDirectory);
    Holding holding{Services{messages, processStarter, programEnd, currentDirectory}};

    ProgramWindows windows(holding);
    QuitAfterFirstPaint quit;
    windows.main()->installEventFilter(&quit);
    QPointer<frmSplash> splash = new frmSplash(holding, windows.flows, SplashTimings{1, 1});
    const int result = app.exec();
    delete splash;
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool empty = argc > 1 && std::strcmp(argv[1], "--empty-window") == 0;
    const int result = empty ? showEmptyWindow(app) : startToMainWindow(app);
    std::printf("%.1f\n", bench::peakMegabytes());
    return result;
}
