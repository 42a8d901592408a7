#include "SortedListView.h"
#include "OneLineRows.h"

#include <QAbstractListModel>

#include <algorithm>
#include <optional>

namespace tavrin {

namespace {

bool hasLineBreak(QStringView text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// The text as its one-line row shows it.
QString oneLine(const QString& text)
{
    if (!hasLineBreak(text))
        return text;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    shown.replace(QLatin1Char('\r'), QLatin1Char(' '));
    shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return shown;
}

} // namespace

// The entries of a SortedListView, in their order. A row shows its text on one line; the exact
// text is the row's edit data (the rows cannot be edited).
class SortedTexts : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_texts.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_texts.size())
            return {};
        if (role == Qt::DisplayRole)
            return oneLine(m_texts[index.row()]);
        if (role == Qt::EditRole)
            return m_texts[index.row()];
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren
                               : Qt::NoItemFlags;
    }

    const QStringList& texts() const { return m_texts; }

    void setTexts(QStringList texts)
    {
        beginResetModel();
        m_texts = std::move(texts);
        endResetModel();
    }

    void insert(int row, const QString& text)
    {
        beginInsertRows({}, row, row);
        m_texts.insert(row, text);
        endInsertRows();
    }

    void remove(int row)
    {
        beginRemoveRows({}, row, row);
        m_texts.removeAt(row);
        endRemoveRows();
    }

private:
    QStringList m_texts;
};

namespace {

// Every row one line high and as wide as the widest entry, so that the view asks for one size
// only and still scrolls to the end of the longest title. The widest is found again only when
// entries go or the font changes; new entries are measured alone.
class UniformRows : public OneLineRows
{
public:
    UniformRows(const SortedTexts& texts, QObject* parent) : OneLineRows(parent), m_texts(texts)
    {
        connect(&texts, &QAbstractItemModel::modelReset, this, [this] { m_widest.reset(); });
        connect(&texts, &QAbstractItemModel::rowsRemoved, this, [this] { m_widest.reset(); });
        connect(&texts, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) {
                    if (m_widest)
                        m_widest = std::max(*m_widest, widestOf(first, last + 1));
                });
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (measureFor(option, index) || !m_widest)
            m_widest = widestOf(0, static_cast<int>(m_texts.texts().size()));
        return {rowWidthFor(*m_widest), rowHeight()};
    }

private:
    qreal widestOf(int first, int end) const
    {
        qreal widest = 0;
        const QStringList& texts = m_texts.texts();
        for (int row = first; row < end; ++row) {
            const QString& text = texts[row];
            widest = std::max(widest, textWidth(hasLineBreak(text) ? oneLine(text) : text));
        }
        return widest;
    }

    const SortedTexts& m_texts;
    mutable std::optional<qreal> m_widest;
};

} // namespace

SortedListView::SortedListView(QWidget* parent) : QListView(parent), m_texts(new SortedTexts(this))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setItemDelegate(new UniformRows(*m_texts, this));
    setModel(m_texts);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SortedListView::itemSelectionChanged);
}

void SortedListView::clear()
{
    m_texts->setTexts({});
}

void SortedListView::addItem(const QString& text)
{
    // After the last entry that does not come after the text: equal entries keep their order.
    const QStringList& texts = m_texts->texts();
    const auto place = std::upper_bound(texts.cbegin(), texts.cend(), text, comesBeforeForPeople);
    m_texts->insert(static_cast<int>(place - texts.cbegin()), text);
}

void SortedListView::addItems(const QStringList& texts)
{
    if (count() != 0) {
        for (const QString& text : texts)
            addItem(text);
        return;
    }
    // A refill mostly puts the same entries back: their order need not be worked out again.
    m_texts->setTexts(sortedForPeople(texts, m_lastFill));
}

int SortedListView::count() const
{
    return static_cast<int>(m_texts->texts().size());
}

QString SortedListView::itemText(int index) const
{
    const QStringList& texts = m_texts->texts();
    return index >= 0 && index < texts.size() ? texts[index] : QString();
}

int SortedListView::selectedIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void SortedListView::removeItem(int index)
{
    if (index >= 0 && index < count())
        m_texts->remove(index);
}

} // namespace tavrin
