#include "ListWidgets.h"

#include "platform/ErrorState.h"
#include "platform/FolderContents.h"

#include <QCollator>
#include <QSet>

#include <optional>

namespace tavrin {

namespace {

const QCollator& peopleCollator()
{
    static const QCollator collator = [] {
        // The C locale's sort keys compare by code, ignoring case and numbers: use English.
        const QLocale locale;
        QCollator c(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(true);
        return c;
    }();
    return collator;
}

} // namespace

CollatedListItem::CollatedListItem(const QString& text)
    : QListWidgetItem(text), m_key(peopleCollator().sortKey(text))
{}

bool CollatedListItem::operator<(const QListWidgetItem& other) const
{
    const auto* collated = dynamic_cast<const CollatedListItem*>(&other);
    if (!collated)
        return QListWidgetItem::operator<(other);
    const int order = m_key.compare(collated->m_key);
    if (order != 0)
        return order < 0;
    return text() < other.text(); // equal to people: keep one fixed order
}

SortedListWidget::SortedListWidget(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(true);
}

void SortedListWidget::clear()
{
    QListWidget::clear();
}

void SortedListWidget::addItem(const QString& text)
{
    QListWidget::addItem(new CollatedListItem(text));
}

void SortedListWidget::addItems(const QStringList& texts)
{
    // Added unsorted and sorted once: each sorted insert would move the entries after it.
    setSortingEnabled(false);
    for (const QString& text : texts)
        QListWidget::addItem(new CollatedListItem(text));
    setSortingEnabled(true);
    sortItems();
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
    ErrorState error;
    QStringList names;
    if (m_folder.isEmpty() || !listFolderFiles(error, m_folder, names))
        return;
    QSet<QString> selected;
    for (const QListWidgetItem* entry : selectedItems())
        selected.insert(entry->text());
    QListWidget::clear();
    QListWidget::addItems(names);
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
