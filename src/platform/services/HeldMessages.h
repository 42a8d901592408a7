#pragma once

#include "platform/services/MessageService.h"

#include <QStringList>

namespace tavrin {

// Passes each message on to the service that shows it, except while held: then messages wait,
// in order, until the last hold ends. A step that changes several files holds them while it
// finishes or takes back its work, so that no message shows over a change half done (a kill
// while it is open would leave it so). Questions are never held.
class HeldMessages : public MessageService
{
public:
    explicit HeldMessages(MessageService& shown) : m_shown(shown) {}

    void show(const QString& text) override;
    bool ask(const QString& text, const QString& first, const QString& second) override;

    MessageService& shown() const { return m_shown; }
    void hold() { ++m_holds; }
    void release();

private:
    MessageService& m_shown;
    int m_holds = 0;
    QStringList m_waiting;
};

// Holds the messages for as long as it lives.
class MessagesHeldBack
{
public:
    explicit MessagesHeldBack(HeldMessages& messages) : m_messages(messages) { m_messages.hold(); }
    ~MessagesHeldBack() { m_messages.release(); }
    MessagesHeldBack(const MessagesHeldBack&) = delete;
    MessagesHeldBack& operator=(const MessagesHeldBack&) = delete;

private:
    HeldMessages& m_messages;
};

} // namespace tavrin
