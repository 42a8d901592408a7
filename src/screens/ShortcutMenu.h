#pragma once

#include <QObject>

class QListWidget;
class QListWidgetItem;
class QMenu;

namespace tavrin {

struct Holding;

// The names list's context menu, opened by a right click or the menu key: one entry that makes a
// shortcut starting the campaign under the pointer (by key, the selected one). The empty entry
// and the space below the entries have no menu.
class ShortcutMenu : public QObject
{
    Q_OBJECT
public:
    ShortcutMenu(Holding& holding, QListWidget& namesList);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The menu for an entry; null for no entry or the empty one. The menu is the list's child.
    QMenu* menuFor(QListWidgetItem* item);

    Holding& m_holding;
    QListWidget& m_namesList;
};

} // namespace tavrin
