#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <utility>

class QWidget;

namespace tavrin {

// Where two pages that are used together go, so that neither covers the other. All sizes and
// positions are of whole windows, frames included.
namespace placement {

// The two windows side by side, the first on the left, centred on the screen; where the screen is
// too narrow, the first above the second. Each stays wholly on the screen where it fits on it,
// even where the two then overlap.
std::pair<QPoint, QPoint> pair(QSize first, QSize second, const QRect& screen);

// Where a window of this size goes to lie wholly on the screen, moved as little as it can be;
// where it is larger than the screen, its top-left corner is on the screen.
QPoint keptOnScreen(QPoint at, QSize size, const QRect& screen);

// A place for a window next to one already on the screen (right, left, below, above), wholly on
// the screen; none when there is no room beside it.
std::optional<QPoint> beside(const QRect& anchor, QSize size, const QRect& screen);

// The window's size with its frame as the system drew it. A window not yet shown (or whose frame
// the system has not told yet) has no frame to measure, so it is taken to get the frame that a
// window already shown has.
QSize frameSize(const QWidget& window, const QWidget* shownBefore);

// The screen area available to windows where the given window appears.
QRect availableScreen(const QWidget& window);

} // namespace placement

} // namespace tavrin
