#pragma once

#include "platform/services/Controls.h"
#include "platform/text/PeopleOrder.h"

#include <QListWidget>

namespace tavrin {

// A list box that keeps its entries in the order people expect: case-insensitive and
// locale-aware, numbers by value, the empty entry first. Lookups stay exact. The list sorts
// by itself (the widget's own sorting stays off): a bulk fill is sorted once and inserted in
// one go, a single entry goes to its place.
class SortedListWidget : public QListWidget, public ListBox
{
    Q_OBJECT
public:
    explicit SortedListWidget(QWidget* parent = nullptr);

    void clear() override;
    void addItem(const QString& text) override;
    void addItems(ListedTexts texts) override;
    int count() const override { return QListWidget::count(); }
    QString itemText(int index) const override;
    int selectedIndex() const override;
    void removeItem(int index) override;

private:
    PeopleOrderMemo m_lastFill; // the order of the last bulk fill, a start for the next
};

// The files of one folder, every file, in the order people expect.
class FileListWidget : public QListWidget, public FileList
{
    Q_OBJECT
public:
    enum class Picking { One, Several };
    explicit FileListWidget(Picking picking, QWidget* parent = nullptr);

    void setPath(ErrorState& error, const QString& folderText) override;
    QString path() const override { return m_folder; }
    // Lists the folder again as it is now, keeping the selection of the files still there. A
    // folder that cannot be listed any more leaves the list as it was.
    void relist();
    int count() const override { return QListWidget::count(); }
    QString itemText(int index) const override;
    int selectedIndex() const override;
    bool isSelected(int index) const override;

private:
    QString m_folder;
};

} // namespace tavrin
