#pragma once

#include <QObject>

class QMenu;
class QModelIndex;

namespace tavrin {

class SortedListView;
struct Holding;

// The names list's context menu, opened by a right click or the menu key: one entry that makes a
// shortcut starting the campaign under the pointer (by key, the selected one). The empty entry
// and the space below the entries have no menu.
class ShortcutMenu : public QObject
{
    Q_OBJECT
public:
    ShortcutMenu(Holding& holding, SortedListView& namesList);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The menu for an entry; null for no entry or the empty one. The menu is the list's child.
    QMenu* menuFor(const QModelIndex& entry);

    Holding& m_holding;
    SortedListView& m_namesList;
};

} // namespace tavrin
