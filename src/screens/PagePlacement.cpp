/*
 * Works out window positions and sizes without moving a window itself. frameSize and
 * availableScreen measure the windows and the screen; pair and beside turn such measurements into
 * positions. pair first lays both windows out around the screen's centre and then clamps each on
 * its own, while beside tries fixed places around an anchor and gives up when none fits.
 */
#include "PagePlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tavrin::placement {

namespace {

// The offset is never negative: a length of 1000 in a room of 800 from 0 starts at 0, not at -100.
int centred(int start, int room, int length)
{
    return start + std::max(0, (room - length) / 2);
}

// Along one side: moved back from the far edge, then from the near one, which wins where the
// window is larger than the screen, so that its title bar stays reachable.
int keptWithin(int at, int length, int start, int room)
{
    // In a room of 800 from 0, a length of 300 asked for at 600 goes to 500. A length of 1000
    // gives -200 from the inner min, which the max turns into 0.
    return std::max(start, std::min(at, start + room - length));
}

// Side by side, centred, else stacked, without regard to the screen's edges.
std::pair<QPoint, QPoint> laidOut(QSize first, QSize second, const QRect& screen)
{
    const int sideBySide = first.width() + second.width();
    if (sideBySide <= screen.width()) {
        const int left = centred(screen.left(), screen.width(), sideBySide);
        // Half the spare width at most, so the gap cannot push the pair off the screen: two widths
        // of 498 on 1000 leave 4, the gap is 2, and the windows start at 1 and 501.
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

} // namespace

QPoint keptOnScreen(QPoint at, QSize size, const QRect& screen)
{
    return {keptWithin(at.x(), size.width(), screen.left(), screen.width()),
            keptWithin(at.y(), size.height(), screen.top(), screen.height())};
}

std::pair<QPoint, QPoint> pair(QSize first, QSize second, const QRect& screen)
{
    // Clamping each window alone can make a stack overlap: two windows 500 high on a screen of 800
    // are laid out at 0 and 500, and the second then moves up to 300.
    const auto [firstAt, secondAt] = laidOut(first, second, screen);
    return {keptOnScreen(firstAt, first, screen), keptOnScreen(secondAt, second, screen)};
}

std::optional<QPoint> beside(const QRect& anchor, QSize size, const QRect& screen)
{
    // The order is the order of preference. QRect::right() and bottom() are the last pixel inside
    // the rectangle, hence the + 1 to start just past it.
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
    // A frame geometry of the same size as the window means that no frame is known yet.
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
