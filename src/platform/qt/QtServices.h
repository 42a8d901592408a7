#pragma once

#include "platform/services/MessageService.h"
#include "platform/services/ProgramEnd.h"

namespace tavrin {

// A modal box titled "Tavrin" with one OK button and no icon.
class QtMessageBox : public MessageService
{
public:
    void show(const QString& text) override;
    bool ask(const QString& text, const QString& first, const QString& second) override;
};

// Hides every window and leaves the event loops.
class QtProgramEnd : public ProgramEnd
{
public:
    void end() override;
};

} // namespace tavrin
