#include "OneLineRows.h"

#include <QApplication>
#include <QtMath>

#include <type_traits>

namespace tavrin {

namespace {

constexpr qreal notMeasured = -1;

} // namespace

bool OneLineRows::measureFor(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (m_metrics && option.font == m_font)
        return false;
    m_font = option.font;
    m_metrics.emplace(m_font);
    // Each advance is asked for when first needed: asking for all of them at once takes a
    // noticeable time on Windows, where the main window's first show waits for it.
    m_latinAdvances.fill(notMeasured);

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
    return true;
}

qreal OneLineRows::textWidth(QAnyStringView text) const
{
    qreal width = 0;
    text.visit([&](auto view) {
        if constexpr (std::is_same_v<decltype(view), QUtf8StringView>) {
            width = textWidth(view.toString());
        } else {
            for (qsizetype i = 0; i < view.size(); ++i)
                width += advanceOf(QChar(view[i]));
        }
    });
    return width;
}

qreal OneLineRows::advanceOf(QChar c) const
{
    if (c.unicode() >= m_latinAdvances.size())
        return m_metrics->horizontalAdvance(c);
    qreal& advance = m_latinAdvances[c.unicode()];
    if (advance == notMeasured)
        advance = m_metrics->horizontalAdvance(c);
    return advance;
}

int OneLineRows::rowWidthFor(qreal textWidth) const
{
    // One pixel more for the rounding of each advance; kerning only narrows the text.
    return m_textMargins + qCeil(textWidth) + 1;
}

int OneLineRows::rowWidth(QStringView text) const
{
    return rowWidthFor(textWidth(text));
}

} // namespace tavrin
