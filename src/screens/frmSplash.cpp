#include "frmSplash.h"

#include "PageParts.h"
#include "WindowFlows.h"

#include "gamefolder/LoadAtStartup.h"
#include "holding/Holding.h"
#include "platform/qt/Looks.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace tavrin {

using looks::Family;

namespace {

// The stages of the splash timer. Any stage other than these two makes a tick do nothing.
constexpr qint16 waitingForFirstTick = 0;
constexpr qint16 loadRunning = 1;
constexpr qint16 loadFinished = 2;

void fillWith(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

QColor menuColour()
{
    return QApplication::palette("QMenu").color(QPalette::Window);
}

QColor activeBorderColour()
{
    return QApplication::palette().color(QPalette::Mid);
}

} // namespace

frmSplash::frmSplash(Holding& holding, WindowFlows& flows, SplashTimings timings, QWidget* parent)
    : FormWindow(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_holding(holding), m_flows(flows), m_timings(timings)
{
    setObjectName(QStringLiteral("frmSplash"));
    // Never the active window: under Wine without a window manager, hiding an active window
    // waits two seconds for a window manager to take it back.
    setAttribute(Qt::WA_ShowWithoutActivating);
    looks::fixClientSize(*this, 7428, 4152);
    fillWith(*this, menuColour());

    Timer1 = pages::named(new TimerControl(this), "Timer1");
    // One second, then four: to the millisecond, not within the 5 % a coarse timer may take.
    Timer1->setTimerType(Qt::PreciseTimer);

    Frame1 = pages::named(new QFrame(this), "Frame1");
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    fillWith(*Frame1, activeBorderColour());
    looks::place(*Frame1, 0, 0, 7416, 4152);

    Label1 = pages::named(new LabelWidget(Frame1), "Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->setFont(looks::font(Family::LucidaHandwriting, 13.8));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    looks::place(*Label1, 2280, 2760, 4932, 492);

    imgLogo = pages::named(new QLabel(Frame1), "imgLogo");
    imgLogo->setFrameStyle(QFrame::Box | QFrame::Plain);
    imgLogo->setLineWidth(1);
    imgLogo->setScaledContents(true);
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/splash/splash-portrait.png")));
    looks::place(*imgLogo, 120, 1440, 1812, 2388);

    lblProductName = pages::named(new LabelWidget(Frame1), "lblProductName");
    lblProductName->setTextFormat(Qt::PlainText);
    lblProductName->setFont(looks::font(Family::LucidaBlackletter, 31.8, true));
    lblProductName->setCaption(QStringLiteral("Panzer General II"));
    lblProductName->move(looks::pixels(840), looks::pixels(240));
    lblProductName->adjustSize();

    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    // The splash goes by itself; it is not closed from outside.
    connect(this, &FormWindow::closeRequested, this, [] {});

    Form_Load();
}

void frmSplash::Form_Load()
{
    m_holding.SplashStage = waitingForFirstTick;
    m_flows.hideMain();
    looks::centreOnScreen(*this);
    show();
    Timer1->setInterval(m_timings.firstTick);
}

void frmSplash::Timer1_Timer()
{
    if (m_holding.SplashStage == loadFinished) {
        Timer1->setInterval(0);
        unload();
        m_flows.showMain();
        return;
    }
    if (m_holding.SplashStage != waitingForFirstTick)
        return; // a tick while a message of the load is open
    Label1->setCaption(QStringLiteral("Loading Files........."));
    Label1->repaint();
    Timer1->setInterval(m_timings.nextTick);
    m_flows.prepareMain(); // within the wait, not after it
    m_holding.SplashStage = loadRunning;
    qApp->installEventFilter(this); // watches for the load's messages
    LoadAtStartup(m_holding);
    qApp->removeEventFilter(this);
    m_holding.SplashStage = loadFinished;
    if (m_steppedAside) {
        // The player has already waited on the messages: no further wait on an empty screen.
        Timer1->setInterval(0);
        unload();
        m_flows.showMain();
    }
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    // A window of the load's (a message) about to be shown: the splash steps aside first. Under
    // Wine with a window manager the message opened behind the splash, and the start looked hung
    // for as long as it waited.
    if (event->type() == QEvent::Show && watched != this && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() && isVisible()) {
        m_steppedAside = true;
        hide();
    }
    return FormWindow::eventFilter(watched, event);
}

} // namespace tavrin
