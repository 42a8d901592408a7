/*
 * Filters the events of the names list and its viewport, and builds a fresh menu for each request.
 * eventFilter finds the entry and the place, and menuFor turns the entry into actions. Shortcut,
 * start, about and copy are set off from here; adding and removing only go out as signals, for
 * whoever is connected to carry out.
 */
#include "NamesListMenu.h"

#include "AboutCampaignPage.h"

#include "gamefolder/CampaignDescription.h"
#include "gamefolder/CampaignShortcut.h"
#include "gamefolder/InstallCampaign.h"
#include "holding/Holding.h"
#include "holding/RecordLayout.h"
#include "holding/Texts.h"
#include "platform/qt/SortedListView.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>

namespace tavrin {

namespace {

// Only the button that caused the event counts, not others held down. The type is checked first,
// since only mouse events may be cast to QMouseEvent.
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

NamesListMenu::NamesListMenu(Holding& holding, SortedListView& namesList)
    : QObject(&namesList), m_holding(holding), m_namesList(namesList)
{
    // A right click reaches the viewport; the menu key reaches the list, which has the focus.
    namesList.installEventFilter(this);
    namesList.viewport()->installEventFilter(this);
}

QMenu* NamesListMenu::menuFor(const QModelIndex& entry)
{
    // The actions run later, when the row may have moved or gone, so they capture the title by
    // value and not the index.
    const QString title = entry.isValid() ? m_namesList.itemText(entry.row()) : QString();
    auto* menu = new QMenu(&m_namesList);
    if (!title.isEmpty()) {
        menu->addAction(Texts::shortcutMenuEntry(), this, [this, title] {
            CreateCampaignShortcut(m_holding, title, QCoreApplication::applicationFilePath());
        });
        menu->addAction(Texts::removeMenuEntry(), this, [this, title] { emit removeAsked(title); });
        menu->addAction(Texts::aboutMenuEntry(), this, [this, title] { showAbout(title); });
        const QStringList programs = programsToStartWith(m_holding);
        if (programs.size() > 1) {
            QMenu* startWith = menu->addMenu(Texts::startWithMenuEntry());
            for (const QString& program : programs) {
                startWith->addAction(program, this, [this, title, program] {
                    RunStartSequenceWith(m_holding, title, program);
                });
            }
        }
        menu->addSeparator();
    }
    menu->addAction(Texts::addMenuEntry(), this, &NamesListMenu::addFromDownloadAsked);
    menu->addAction(Texts::copyListMenuEntry(), this,
                    [this] { QGuiApplication::clipboard()->setText(campaignListText(m_holding)); });
    return menu;
}

void NamesListMenu::showAbout(const QString& title)
{
    // The slot is looked up at the click, not when the menu was built; a negative answer means no
    // such record, and then no page opens.
    const SlotIndex nameSlot =
        findRecord(m_holding.Slots, title, m_holding.SlotCount - slotsPerRecord);
    if (nameSlot < 0)
        return;
    if (!m_about)
        m_about = new AboutCampaignPage(m_namesList.window());
    m_about->showFor(title, aboutCampaignText(m_holding, nameSlot));
}

bool NamesListMenu::eventFilter(QObject* watched, QEvent* event)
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
        // Positions are relative to the widget that got the event, while indexAt expects viewport
        // coordinates, so a position from the list is mapped first.
        const QPoint inViewport =
            watched == viewport ? request->pos() : viewport->mapFrom(&m_namesList, request->pos());
        entry = m_namesList.indexAt(inViewport);
        where = request->globalPos();
    } else {
        // The key gives no position to go by: the selected row is used, else the current one. With
        // neither, the menu opens at the viewport's top left without the campaign actions.
        const QModelIndexList selected = m_namesList.selectionModel()->selectedRows();
        entry = selected.isEmpty() ? m_namesList.currentIndex() : selected.constFirst();
        where = viewport->mapToGlobal(entry.isValid() ? m_namesList.visualRect(entry).center()
                                                      : viewport->rect().topLeft());
    }
    QMenu* menu = menuFor(entry);
    // popup returns at once, so the menu has to delete itself; otherwise each request would leave
    // another child on the list.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(where);
    return true;
}

} // namespace tavrin
