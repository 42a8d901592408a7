#pragma once

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QWidget;

namespace tavrin::keys {

// Return (or Enter) pressed on the control runs the action, once however long the key is held.
void onReturn(QWidget& control, std::function<void()> action);

// Return on each button presses it, as Space does: a Windows program's buttons work so, and the
// toolkit's do only in dialogs.
void pressOnReturn(std::initializer_list<QAbstractButton*> buttons);

} // namespace tavrin::keys
