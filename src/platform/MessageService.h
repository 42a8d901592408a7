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
};

} // namespace tavrin
