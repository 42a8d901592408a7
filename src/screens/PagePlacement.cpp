#include "PagePlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tavrin::placement {

namespace {

int centred(int start, int room, int length)
{
    return start + std::max(0, (room - length) / 2);
}

} // namespace

std::pair<QPoint, QPoint> pair(QSize first, QSize second, const QRect& screen)
{
    const int sideBySide = first.width() + second.width();
    if (sideBySide <= screen.width()) {
        const int left = centred(screen.left(), screen.width(), sideBySide);
        const int gap = std::min(8, (screen.width() - sideBySide) / 2); // a little air if it fits
        const int firstLeft = std::max(screen.left(), left - gap / 2);
        const int secondLeft = firstLeft + first.width() + gap;
        const int top =
            centred(screen.top(), screen.height(), std::max(first.height(), second.height()));
        return {QPoint(firstLeft, top), QPoint(secondLeft, top)};
    }
    const int stacked = first.height() + second.height();
    const int top = centred(screen.top(), screen.height(), stacked);
    return {QPoint(centred(screen.left(), screen.width(), first.width()), top),
            QPoint(centred(screen.left(), screen.width(), second.width()), top + first.height())};
}

std::optional<QPoint> beside(const QRect& anchor, QSize size, const QRect& screen)
{
    const QPoint candidates[] = {
        {anchor.right() + 1, anchor.top()},
        {anchor.left() - size.width(), anchor.top()},
        {anchor.left(), anchor.bottom() + 1},
        {anchor.left(), anchor.top() - size.height()},
    };
    for (const QPoint& candidate : candidates) {
        if (screen.contains(QRect(candidate, size)))
            return candidate;
    }
    return std::nullopt;
}

QSize frameSize(const QWidget& window, const QWidget* shownBefore)
{
    const QRect frame = window.frameGeometry();
    if (frame.size() != window.size() || !shownBefore)
        return frame.size();
    const QSize frameOfShown = shownBefore->frameGeometry().size() - shownBefore->size();
    return window.size() + frameOfShown;
}

QRect availableScreen(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace tavrin::placement
