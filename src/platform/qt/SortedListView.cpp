#include "SortedListView.h"
#include "OneLineRows.h"

#include <QAbstractListModel>

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

namespace tavrin {

namespace {

bool hasLineBreak(QAnyStringView text)
{
    // Line breaks are single bytes and code units in every encoding a view may have.
    return text.visit([](auto view) {
        using Unit = std::conditional_t<std::is_same_v<decltype(view), QStringView>, char16_t,
                                        unsigned char>;
        const auto* units = reinterpret_cast<const Unit*>(view.data());
        return std::any_of(units, units + view.size(),
                           [](Unit c) { return c == Unit('\n') || c == Unit('\r'); });
    });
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

// The entries of a SortedListView: the texts as they were given, and their order. A row shows
// its text on one line; the exact text is the row's edit data (the rows cannot be edited).
class SortedTexts : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : count();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= count())
            return {};
        if (role == Qt::DisplayRole)
            return oneLine(textAt(index.row()));
        if (role == Qt::EditRole)
            return textAt(index.row());
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren
                               : Qt::NoItemFlags;
    }

    int count() const { return static_cast<int>(m_entries.order.size()); }
    QAnyStringView viewAt(int row) const
    {
        return m_entries.texts.at(m_entries.order[static_cast<std::size_t>(row)]);
    }
    QString textAt(int row) const { return viewAt(row).toString(); }
    // In the order they were given.
    const ListedTexts& texts() const { return m_entries.texts; }

    void setEntries(PeopleOrderMemo entries)
    {
        beginResetModel();
        m_entries = std::move(entries);
        endResetModel();
    }

    // Leaves no entries.
    PeopleOrderMemo takeEntries()
    {
        beginResetModel();
        PeopleOrderMemo taken = std::move(m_entries);
        m_entries = {};
        endResetModel();
        return taken;
    }

    void insert(int row, const QString& text)
    {
        beginInsertRows({}, row, row);
        m_entries.texts.append(text);
        m_entries.order.insert(m_entries.order.begin() + row, m_entries.texts.size() - 1);
        endInsertRows();
    }

    void remove(int row)
    {
        beginRemoveRows({}, row, row);
        const qsizetype removed = m_entries.order[static_cast<std::size_t>(row)];
        m_entries.order.erase(m_entries.order.begin() + row);
        m_entries.texts.removeAt(removed);
        for (qsizetype& index : m_entries.order) {
            if (index > removed)
                --index;
        }
        endRemoveRows();
    }

private:
    PeopleOrderMemo m_entries;
};

// Every row one line high and as wide as the widest entry, so that the view asks for one size
// only and still scrolls to the end of the longest title. The widest is found as the list is
// filled, and again only when entries go or the font changes; new entries are measured alone.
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
            m_widest = widestOfAll();
        return {rowWidthFor(*m_widest), rowHeight()};
    }

    // Measures every entry in the option's font now, so that the view's first show finds the
    // widest known.
    void measureAll(const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        measureFor(option, index);
        m_widest = widestOfAll();
    }

private:
    qreal widthOf(QAnyStringView text) const
    {
        return hasLineBreak(text) ? textWidth(oneLine(text.toString())) : textWidth(text);
    }

    qreal widestOf(int first, int end) const
    {
        qreal widest = 0;
        for (int row = first; row < end; ++row)
            widest = std::max(widest, widthOf(m_texts.viewAt(row)));
        return widest;
    }

    // In the order the texts were given, which reads them one after the other.
    qreal widestOfAll() const
    {
        qreal widest = 0;
        const ListedTexts& texts = m_texts.texts();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            texts.prefetch(i + textsFetchedAhead);
            widest = std::max(widest, widthOf(texts.at(i)));
        }
        return widest;
    }

    const SortedTexts& m_texts;
    mutable std::optional<qreal> m_widest;
};

SortedListView::SortedListView(QWidget* parent)
    : QListView(parent), m_texts(new SortedTexts(this)), m_rows(new UniformRows(*m_texts, this))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setItemDelegate(m_rows);
    setModel(m_texts);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SortedListView::itemSelectionChanged);
}

void SortedListView::clear()
{
    if (count() != 0)
        m_lastFill = m_texts->takeEntries();
}

void SortedListView::addItem(const QString& text)
{
    // After the last entry that does not come after the text: equal entries keep their order.
    int first = 0;
    int last = count();
    while (first < last) {
        const int middle = first + (last - first) / 2;
        if (comesBeforeForPeople(text, m_texts->viewAt(middle)))
            last = middle;
        else
            first = middle + 1;
    }
    m_texts->insert(first, text);
}

void SortedListView::addItems(ListedTexts texts)
{
    if (count() != 0) {
        ListBox::addItems(std::move(texts));
        return;
    }
    // A refill mostly puts the same entries back: their order need not be worked out again.
    orderForPeople(std::move(texts), m_lastFill);
    m_texts->setEntries(std::exchange(m_lastFill, {}));
    if (count() == 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    m_rows->measureAll(option, m_texts->index(0));
}

int SortedListView::count() const
{
    return m_texts->count();
}

QString SortedListView::itemText(int index) const
{
    return index >= 0 && index < count() ? m_texts->textAt(index) : QString();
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
