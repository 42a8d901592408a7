#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>

#include <initializer_list>

class QWidget;

namespace tavrin {

class ButtonWidget;
class LabelWidget;

// The building blocks the campaign pages share. Positions and sizes are in twips.
namespace pages {

struct Twips
{
    int left;
    int top;
    int width;
    int height;
};

// A fixed-size page with a title bar and its close button only, kept off the taskbar (but under
// Wine, where a window manager would not give it the keyboard).
Qt::WindowFlags setupPageFlags();

// A fixed-size window with the system menu and close button only, shown in the taskbar.
Qt::WindowFlags reviewPageFlags();

// Moves the window to the centre of its screen the first time it is shown.
void centreWhenFirstShown(QWidget& window);

// Names a control as the window's own handlers and tests call it ("Command1").
template <typename Control> Control* named(Control* control, const char* name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

// A label showing its caption as plain text.
LabelWidget* addLabel(QWidget& window, const char* name, const QString& caption, const QFont& font,
                      Twips at);

// The same for a label of a kind of its own, already made as a child of its window.
LabelWidget* setUpLabel(LabelWidget* label, const char* name, const QString& caption,
                        const QFont& font, Twips at);

// A button painted in its back colour.
ButtonWidget* addButton(QWidget& window, const char* name, const QString& caption,
                        const QFont& font, const QColor& face, Twips at);

// Sets the order in which Tab moves through the controls, and gives the first the focus, now
// and each time its window opens (FormWindow::showWithFocus).
void setTabOrder(std::initializer_list<QWidget*> controls);

} // namespace pages

} // namespace tavrin
