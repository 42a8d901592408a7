#pragma once

#include <QAnyStringView>
#include <QFontMetricsF>
#include <QStyledItemDelegate>

#include <array>
#include <optional>

namespace tavrin {

// Sizes one-line rows from their font's character advances instead of laying their texts out,
// so that the first show of a list of many thousand entries does not lay out every entry.
class OneLineRows : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Measures the option's font once, and again whenever it changes; true when it did now.
    bool measureFor(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The width of a row showing the text on one line, margins included; after measureFor.
    int rowWidth(QStringView text) const;
    // The text's width alone, unrounded.
    qreal textWidth(QAnyStringView text) const;
    int rowWidthFor(qreal textWidth) const;
    int rowHeight() const { return m_rowHeight; }

private:
    qreal advanceOf(QChar c) const;

    mutable QFont m_font;
    mutable std::optional<QFontMetricsF> m_metrics;
    mutable std::array<qreal, 256> m_latinAdvances{};
    mutable int m_rowHeight = 0;
    mutable int m_textMargins = 0;
};

} // namespace tavrin
