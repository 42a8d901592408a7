#pragma once

#include <QObject>

class QMenu;
class QModelIndex;

namespace tavrin {

class AboutCampaignPage;
class SortedListView;
struct Holding;

// The names list's context menu, opened by a right click or the menu key. Anywhere in the list,
// blank space included, it offers to add a campaign from a download; on a campaign's entry (by
// key, the selected one) it also tells what the campaign's files say of it, makes a shortcut
// starting that campaign, or takes it off the list; and it copies the campaign list for a forum
// post. The empty entry is no campaign.
class NamesListMenu : public QObject
{
    Q_OBJECT
public:
    NamesListMenu(Holding& holding, SortedListView& namesList);

signals:
    void addFromDownloadAsked();
    void removeAsked(const QString& title);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The menu for an entry, or for no entry or the empty one. The menu is the list's child.
    QMenu* menuFor(const QModelIndex& entry);
    void showAbout(const QString& title);

    Holding& m_holding;
    SortedListView& m_namesList;
    AboutCampaignPage* m_about = nullptr; // made when first asked for, a child of the window
};

} // namespace tavrin
