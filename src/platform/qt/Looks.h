#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

namespace tavrin::looks {

// Window and control measures are given in twips: 15 twips are one pixel at 96 dpi.
constexpr int pixels(int twips)
{
    return (twips + 7) / 15;
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

enum class Family { Georgia, BookAntiqua, LucidaHandwriting, LucidaBlackletter };

// The named face first; where it is not installed, Georgia falls back to a serif of the system
// and the other three to a face of the same kind that the program brings along.
QFont font(Family family, qreal pointSize, bool bold = false);

// Makes the program's own faces available to it (once), and keeps the toolkit's own fonts (of
// messages, lists, menus) on a plain face the system has. False when a face could not be loaded.
bool addBundledFaces();

// Paints a push button's face in the given colour; the caption keeps the toolkit's text colour.
void paintButton(QAbstractButton& button, const QColor& face);

// Where a fallback face is wider than the named one, makes a word-wrapped label's font smaller
// until its whole text fits the label's fixed size.
void shrinkToFit(QLabel& label);

// Places and sizes a control in twips.
void place(QWidget& widget, int left, int top, int width, int height);

// Fixes a window's client size in twips.
void fixClientSize(QWidget& window, int width, int height);

void centreOnScreen(QWidget& window);

inline const QColor green{0, 128, 0};
inline const QColor darkRed{192, 0, 0};
inline const QColor red{255, 0, 0};
inline const QColor orange{255, 128, 0};

} // namespace tavrin::looks
