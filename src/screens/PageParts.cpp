/*
 * Supplies window flags, labels, buttons, Tab order and centring for pages. The label and button
 * helpers return the control they set up, which lives as a Qt child of its window. addLabel makes
 * a plain label and leaves the rest to setUpLabel. Centring waits in an event filter for the
 * window's first Show event.
 */
#include "PageParts.h"

#include "platform/qt/Looks.h"
#include "platform/qt/SimpleControls.h"
#include "platform/system/ToolkitSetup.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace tavrin::pages {

namespace {

// A child of the window it watches, so if the window is never shown the filter goes with it.
class CentreOnFirstShow : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            looks::centreOnScreen(*static_cast<QWidget*>(watched));
            // Deleted later, since its own handler is still running; taken off at once, so a
            // second Show before the deletion does not centre the window again.
            deleteLater();
            watched->removeEventFilter(this);
        }
        return false;
    }
};

} // namespace

Qt::WindowFlags setupPageFlags()
{
    // Under Wine a window manager never gives the keyboard to a tool window as it opens, so the
    // pages could not be used by keyboard until clicked: there they are plain windows, listed in
    // the taskbar.
    const Qt::WindowFlags kind = runsUnderWine() ? Qt::Window : Qt::Tool;
    return kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

Qt::WindowFlags reviewPageFlags()
{
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

void centreWhenFirstShown(QWidget& window)
{
    window.installEventFilter(new CentreOnFirstShow(&window));
}

LabelWidget* addLabel(QWidget& window, const char* name, const QString& caption, const QFont& font,
                      Twips at)
{
    return setUpLabel(new LabelWidget(&window), name, caption, font, at);
}

LabelWidget* setUpLabel(LabelWidget* label, const char* name, const QString& caption,
                        const QFont& font, Twips at)
{
    named(label, name);
    label->setTextFormat(Qt::PlainText);
    label->setCaption(caption);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    looks::place(*label, at.left, at.top, at.width, at.height);
    return label;
}

ButtonWidget* addButton(QWidget& window, const char* name, const QString& caption,
                        const QFont& font, const QColor& face, Twips at)
{
    auto* button = named(new ButtonWidget(caption, &window), name);
    button->setFont(font);
    looks::paintButton(*button, face);
    looks::place(*button, at.left, at.top, at.width, at.height);
    return button;
}

void setTabOrder(std::initializer_list<QWidget*> controls)
{
    // Links neighbours in pairs: A, B, C gives A to B, then B to C.
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
    if (controls.size() == 0)
        return;
    QWidget* first = *controls.begin();
    first->setFocus();
    // The window is found through the parents, so the controls must already be inside it. In a
    // window that is not a FormWindow, only the focus set above applies.
    if (auto* window = qobject_cast<FormWindow*>(first->window()))
        window->setFirstControl(first);
}

} // namespace tavrin::pages
