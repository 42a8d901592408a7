/*
 * Turns a right click or the menu key on the names list into a popup menu. One event filter serves
 * both the list and its viewport: it swallows right-button events, finds the entry a context menu
 * request is about, and shows what menuFor builds for it.
 */
#include "ShortcutMenu.h"

#include "gamefolder/CampaignShortcut.h"
#include "holding/Texts.h"
#include "platform/qt/SortedListView.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>

namespace tavrin {

namespace {

bool isRightButton(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
               watched->isWidgetType();
    default:
        return false;
    }
}

} // namespace

ShortcutMenu::ShortcutMenu(Holding& holding, SortedListView& namesList)
    : QObject(&namesList), m_holding(holding), m_namesList(namesList)
{
    // A right click reaches the viewport; the menu key reaches the list, which has the focus.
    namesList.installEventFilter(this);
    namesList.viewport()->installEventFilter(this);
}

QMenu* ShortcutMenu::menuFor(const QModelIndex& entry)
{
    // An invalid index becomes an empty title, so one test covers both cases without a menu.
    const QString title = entry.isValid() ? m_namesList.itemText(entry.row()) : QString();
    if (title.isEmpty())
        return nullptr;
    auto* menu = new QMenu(&m_namesList);
    // The title is captured by value: the action runs later, when the index or the caller's
    // variables may be gone.
    menu->addAction(Texts::shortcutMenuEntry(), this, [this, title] {
        CreateCampaignShortcut(m_holding, title, QCoreApplication::applicationFilePath());
    });
    return menu;
}

bool ShortcutMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (isRightButton(watched, event))
        return true; // a right click opens the menu; it is not a pick in the list
    if (event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    auto* request = static_cast<QContextMenuEvent*>(event);
    QWidget* viewport = m_namesList.viewport();
    QModelIndex entry;
    QPoint where;
    if (request->reason() == QContextMenuEvent::Mouse) {
        // indexAt expects viewport coordinates, so a position given relative to the list is
        // converted first.
        const QPoint inViewport =
            watched == viewport ? request->pos() : viewport->mapFrom(&m_namesList, request->pos());
        entry = m_namesList.indexAt(inViewport);
        where = request->globalPos();
    } else {
        const QModelIndexList selected = m_namesList.selectionModel()->selectedRows();
        // With no row selected, the current entry stands in; it may be invalid, and then no menu
        // opens.
        entry = selected.isEmpty() ? m_namesList.currentIndex() : selected.constFirst();
        if (entry.isValid())
            where = viewport->mapToGlobal(m_namesList.visualRect(entry).center());
    }
    QMenu* menu = menuFor(entry);
    if (menu) {
        // popup returns at once, so the menu has to delete itself when it closes; otherwise each
        // request would leave one behind under the list.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(where);
    }
    // The request is consumed even when there is no menu for it.
    return true;
}

} // namespace tavrin
