/*
 * Makes Return and Enter act on a control through an event filter installed on it; pressOnReturn
 * uses the same filter with a click as the action.
 */
#include "ReturnKey.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

#include <utility>

namespace tavrin::keys {

namespace {

class ReturnKeyFilter : public QObject
{
public:
    ReturnKeyFilter(QWidget& control, std::function<void()> action)
        : QObject(&control), m_action(std::move(action))
    {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool isReturn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter on the number pad carries KeypadModifier, so that one is ignored; Ctrl+Return and
        // the like go on to the control.
        if (!isReturn || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return QObject::eventFilter(watched, event);
        // Repeats skip the action but are still eaten, so the control does not see them.
        if (!key->isAutoRepeat())
            m_action();
        return true;
    }

private:
    std::function<void()> m_action;
};

} // namespace

void onReturn(QWidget& control, std::function<void()> action)
{
    control.installEventFilter(new ReturnKeyFilter(control, std::move(action)));
}

void pressOnReturn(std::initializer_list<QAbstractButton*> buttons)
{
    for (QAbstractButton* button : buttons)
        onReturn(*button, [button] { button->click(); });
}

} // namespace tavrin::keys
