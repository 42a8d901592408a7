/*
 * Fits toolkit widgets to the program's control interfaces where their behaviour differs, in
 * captions, closing and timer intervals.
 */
#include "SimpleControls.h"

#include <QCloseEvent>
#include <QMetaMethod>

namespace tavrin {

void LineTextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

ButtonWidget::ButtonWidget(const QString& caption, QWidget* parent) : QPushButton(parent)
{
    setCaption(caption);
}

void ButtonWidget::setCaption(const QString& caption)
{
    // "R&D" is kept as given for caption(), while the toolkit gets "R&&D", which it draws as
    // "R&D".
    m_caption = caption;
    QString shown = caption;
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QPushButton::setText(shown);
}

FormWindow::FormWindow(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

void FormWindow::showWithFocus()
{
    QWidget::show();
    raise();
    activateWindow();
    if (m_firstControl)
        m_firstControl->setFocus(Qt::ActiveWindowFocusReason);
}

void FormWindow::unload()
{
    // Lets a close event that arrives before the deferred deletion go through instead of emitting
    // closeRequested.
    m_unloading = true;
    QWidget::hide();
    deleteLater();
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    if (!m_unloading && isSignalConnected(QMetaMethod::fromSignal(&FormWindow::closeRequested))) {
        event->ignore();
        emit closeRequested();
        return;
    }
    QWidget::closeEvent(event);
}

void TimerControl::setInterval(int milliseconds)
{
    // A toolkit timer started with 0 would fire on every pass of the event loop.
    if (milliseconds <= 0) {
        stop();
        return;
    }
    start(milliseconds);
}

} // namespace tavrin
