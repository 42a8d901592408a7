#pragma once

#include "platform/qt/SimpleControls.h"

class QFrame;
class QLabel;

namespace tavrin {

class WindowFlows;
struct Holding;

// When the splash's two ticks come, in milliseconds: the start-up load runs at the first, the
// splash gives way to the main window at the next.
struct SplashTimings
{
    int firstTick = 1000;
    int nextTick = 4000;
};

// The start-up window. Its load shows it and arms the timer; the first tick runs the start-up
// load, the next destroys the splash and shows the main window. A message of the load opens with
// the splash out of the way, and the main window follows it at once.
class frmSplash : public FormWindow
{
    Q_OBJECT
public:
    frmSplash(Holding& holding, WindowFlows& flows, SplashTimings timings = {},
              QWidget* parent = nullptr);

private slots:
    void Form_Load();
    void Timer1_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Holding& m_holding;
    WindowFlows& m_flows;
    SplashTimings m_timings;
    bool m_steppedAside = false;

    TimerControl* Timer1;
    QFrame* Frame1;
    LabelWidget* Label1; // the status
    QLabel* imgLogo;
    LabelWidget* lblProductName;
};

} // namespace tavrin
