/*
 * Keeps the full caption apart from the shown text and shortens it afresh whenever the caption,
 * the size or the font changes, so that a label made wider shows again what it had left out.
 */
#include "ElidedLabel.h"

#include <QEvent>
#include <QFontMetrics>

namespace tavrin {

ElidedLabel::ElidedLabel(Qt::TextElideMode mode, QWidget* parent)
    : LabelWidget(parent), m_mode(mode)
{
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::setCaption(const QString& caption)
{
    m_caption = caption;
    showFitted();
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    LabelWidget::resizeEvent(event);
    showFitted();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    LabelWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        showFitted();
}

void ElidedLabel::showFitted()
{
    QLabel::setText(fontMetrics().elidedText(m_caption, m_mode, contentsRect().width()));
}

} // namespace tavrin
