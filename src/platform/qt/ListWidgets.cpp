#include "ListWidgets.h"

#include "platform/ErrorState.h"
#include "platform/FolderContents.h"

#include <QApplication>
#include <QSet>
#include <QStyledItemDelegate>
#include <QtMath>

#include <array>
#include <optional>

namespace tavrin {

namespace {

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// Sizes a one-line row from its font's character advances instead of laying its text out, so
// that the first show of a list of many thousand entries does not lay out every entry. Rows
// with a line break are measured in full and show every line.
class QuickRowSizes : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (hasLineBreak(text))
            return QStyledItemDelegate::sizeHint(option, index);
        if (!m_metrics || option.font != m_font)
            measureFont(option, index);
        qreal width = 0;
        for (const QChar c : text)
            width += c.unicode() < m_latinAdvances.size() ? m_latinAdvances[c.unicode()]
                                                          : m_metrics->horizontalAdvance(c);
        // One pixel more for the rounding of each advance; kerning only narrows the text.
        return {m_textMargins + qCeil(width) + 1, m_rowHeight};
    }

private:
    void measureFont(const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        m_font = option.font;
        m_metrics.emplace(m_font);
        for (std::size_t c = 0; c < m_latinAdvances.size(); ++c)
            m_latinAdvances[c] = m_metrics->horizontalAdvance(QChar(static_cast<char16_t>(c)));

        // The row height and the margins around the text as the style gives them, taken from a
        // one-line sample in the same font.
        QStyleOptionViewItem sample(option);
        initStyleOption(&sample, index);
        sample.text = QStringLiteral("Xg");
        const QWidget* widget = option.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        m_rowHeight =
            style->sizeFromContents(QStyle::CT_ItemViewItem, &sample, QSize(), widget).height();
        m_textMargins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, &sample, widget) + 1);
    }

    mutable QFont m_font;
    mutable std::optional<QFontMetricsF> m_metrics;
    mutable std::array<qreal, 256> m_latinAdvances{};
    mutable int m_rowHeight = 0;
    mutable int m_textMargins = 0;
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

void SortedListWidget::addItems(const QStringList& texts)
{
    if (QListWidget::count() != 0) {
        for (const QString& text : texts)
            addItem(text);
        return;
    }
    // A refill mostly puts the same entries back: their order need not be worked out again.
    QListWidget::insertItems(0, sortedForPeople(texts, m_lastFill));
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
