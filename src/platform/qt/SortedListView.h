#pragma once

#include "platform/services/Controls.h"
#include "platform/text/PeopleOrder.h"

#include <QListView>

namespace tavrin {

class SortedTexts;
class UniformRows;

// A list box for long lists, in the order people expect (as SortedListWidget) and exact in its
// lookups. It shows its texts from a model over them, with no object per entry: its rows are
// one line each and all of one size, as wide as the widest entry; a line break in an entry
// shows as a space.
class SortedListView : public QListView, public ListBox
{
    Q_OBJECT
public:
    explicit SortedListView(QWidget* parent = nullptr);

    void clear() override;
    void addItem(const QString& text) override;
    void addItems(ListedTexts texts) override;
    int count() const override;
    QString itemText(int index) const override;
    int selectedIndex() const override;
    void removeItem(int index) override;

signals:
    // The selected entry changed, by mouse or keyboard.
    void itemSelectionChanged();

private:
    SortedTexts* m_texts;
    UniformRows* m_rows;
    PeopleOrderMemo m_lastFill; // the entries before the last clear(), a start for the next fill
};

} // namespace tavrin
