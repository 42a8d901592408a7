/*
 * Queues texts while the hold count is above zero, else forwards them.
 */
#include "platform/services/HeldMessages.h"

namespace tavrin {

void HeldMessages::show(const QString& text)
{
    if (m_holds > 0)
        m_waiting.append(text);
    else
        m_shown.show(text);
}

bool HeldMessages::ask(const QString& text, const QString& first, const QString& second)
{
    return m_shown.ask(text, first, second);
}

void HeldMessages::release()
{
    if (m_holds > 0 && --m_holds > 0)
        return;
    // Emptied before showing, so a nested release() while a box is open shows no text twice.
    const QStringList waiting = std::exchange(m_waiting, {});
    for (const QString& text : waiting)
        m_shown.show(text);
}

} // namespace tavrin
