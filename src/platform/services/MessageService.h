#pragma once

#include <QString>

namespace tavrin {

// Shows one text in a modal box titled "Tavrin" with a single OK button and no icon,
// and returns when the user dismisses it.
class MessageService
{
public:
    virtual ~MessageService() = default;
    virtual void show(const QString& text) = 0;
    // Asks, in the same box with two buttons, the first of them the default; true when the
    // user picked the first, false for the second or for closing the box.
    virtual bool ask(const QString& text, const QString& first, const QString& second) = 0;
};

} // namespace tavrin
