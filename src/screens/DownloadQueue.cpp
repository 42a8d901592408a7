/*
 * Runs the add callback for waiting downloads, first in, first out. append and a finished add post
 * addNextWhenFree to the event loop, and while the window is busy a single-shot timer makes it
 * look again. An add may run an event loop of its own, in which those calls still arrive; m_adding
 * keeps them from starting a second one.
 */
#include "DownloadQueue.h"

#include <QApplication>
#include <QWidget>

namespace tavrin {

namespace {

// How often a queue whose window is busy looks again.
constexpr int retryMilliseconds = 200;

} // namespace

DownloadQueue::DownloadQueue(QWidget& window, Add add)
    : QObject(&window), m_window(window), m_add(std::move(add))
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(retryMilliseconds);
    connect(&m_retry, &QTimer::timeout, this, &DownloadQueue::addNextWhenFree);
}

void DownloadQueue::append(const QString& download)
{
    m_waiting.append(download);
    QMetaObject::invokeMethod(this, &DownloadQueue::addNextWhenFree, Qt::QueuedConnection);
}

bool DownloadQueue::windowIsFree() const
{
    return !m_adding && m_window.isVisible() && !QApplication::activeModalWidget() &&
           !QApplication::activePopupWidget();
}

void DownloadQueue::addNextWhenFree()
{
    if (m_waiting.isEmpty())
        return;
    if (!windowIsFree()) {
        if (!m_retry.isActive())
            m_retry.start();
        return;
    }
    // Taken out before the add, so that a download appended meanwhile simply queues behind the
    // rest.
    const QString download = m_waiting.takeFirst();
    m_adding = true;
    m_add(download);
    m_adding = false;
    if (!m_waiting.isEmpty())
        QMetaObject::invokeMethod(this, &DownloadQueue::addNextWhenFree, Qt::QueuedConnection);
}

void bringProgramForward(QWidget* preferred)
{
    QWidget* focus = QApplication::activeModalWidget();
    if (!focus && preferred && preferred->isVisible())
        focus = preferred;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() == Qt::Popup ||
            window->windowType() == Qt::ToolTip)
            continue;
        // Clears only the minimized bit, so a maximized window comes back maximized.
        if (window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        if (!focus)
            focus = window;
    }
    if (focus)
        focus->activateWindow();
}

} // namespace tavrin
