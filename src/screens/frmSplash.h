#pragma once

#include "platform/qt/SimpleControls.h"

class QFrame;
class QLabel;

namespace tavrin {

struct Forms;
struct Holding;

// When the splash's two ticks come, in milliseconds: the start-up load runs at the first, the
// splash gives way to the main window at the next.
struct SplashTimings
{
    int firstTick = 1000;
    int nextTick = 4000;
};

// The start-up window. Its load shows it and arms the timer; the first tick runs the start-up
// load, the next destroys the splash and shows the main window.
class frmSplash : public FormWindow
{
    Q_OBJECT
public:
    frmSplash(Holding& holding, Forms& forms, SplashTimings timings = {},
              QWidget* parent = nullptr);

    TimerControl* Timer1;
    QFrame* Frame1;
    LabelWidget* Label1; // the status
    QLabel* imgLogo;
    LabelWidget* lblProductName;

private slots:
    void Form_Load();
    void Timer1_Timer();

private:
    Holding& m_holding;
    Forms& m_forms;
    SplashTimings m_timings;
};

} // namespace tavrin
