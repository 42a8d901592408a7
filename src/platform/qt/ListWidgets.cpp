#include "ListWidgets.h"
#include "OneLineRows.h"

#include "platform/files/ErrorState.h"
#include "platform/files/FolderContents.h"

#include <QSet>

namespace tavrin {

namespace {

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// One-line rows sized from the font's character advances; rows with a line break are measured
// in full and show every line.
class QuickRowSizes : public OneLineRows
{
public:
    using OneLineRows::OneLineRows;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (hasLineBreak(text))
            return QStyledItemDelegate::sizeHint(option, index);
        measureFor(option, index);
        return {rowWidth(text), rowHeight()};
    }
};

} // namespace

SortedListWidget::SortedListWidget(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new QuickRowSizes(this));
}

void SortedListWidget::clear()
{
    QListWidget::clear();
}

void SortedListWidget::addItem(const QString& text)
{
    // After the last entry that does not come after the text: equal entries keep their order.
    int first = 0;
    int last = QListWidget::count();
    while (first < last) {
        const int middle = first + (last - first) / 2;
        if (comesBeforeForPeople(text, item(middle)->text()))
            last = middle;
        else
            first = middle + 1;
    }
    QListWidget::insertItem(first, text);
}

void SortedListWidget::addItems(ListedTexts texts)
{
    if (QListWidget::count() != 0) {
        ListBox::addItems(std::move(texts));
        return;
    }
    // A refill mostly puts the same entries back: their order need not be worked out again.
    orderForPeople(std::move(texts), m_lastFill);
    QListWidget::insertItems(0, textsInOrder(m_lastFill));
}

QString SortedListWidget::itemText(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text() : QString();
}

int SortedListWidget::selectedIndex() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void SortedListWidget::removeItem(int index)
{
    delete takeItem(index);
}

FileListWidget::FileListWidget(Picking picking, QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(picking == Picking::One ? QAbstractItemView::SingleSelection
                                             : QAbstractItemView::MultiSelection);
}

void FileListWidget::setPath(ErrorState& error, const QString& folderText)
{
    QStringList names;
    if (!listFolderFiles(error, folderText, names))
        return;
    m_folder = folderText;
    QListWidget::clear();
    QListWidget::addItems(names);
}

void FileListWidget::relist()
{
    if (m_folder.isEmpty())
        return;
    QSet<QString> selected;
    for (const QListWidgetItem* entry : selectedItems())
        selected.insert(entry->text());
    ErrorState error; // a folder that cannot be listed leaves the list as it was
    setPath(error, m_folder);
    for (int i = 0; i < QListWidget::count(); ++i)
        item(i)->setSelected(selected.contains(item(i)->text()));
}

QString FileListWidget::itemText(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text() : QString();
}

int FileListWidget::selectedIndex() const
{
    for (int i = 0; i < QListWidget::count(); ++i) {
        if (item(i)->isSelected())
            return i;
    }
    return -1;
}

bool FileListWidget::isSelected(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry && entry->isSelected();
}

} // namespace tavrin
