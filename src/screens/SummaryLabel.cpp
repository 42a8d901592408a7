#include "SummaryLabel.h"

#include <QPainter>
#include <QTextOption>

namespace tavrin {

SummaryLabel::SummaryLabel(QWidget* parent) : LabelWidget(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void SummaryLabel::setCaption(const QString& caption)
{
    m_caption = caption;
    QString shown = caption;
    // Pairs go first; otherwise each CR LF would become two breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QLabel::setText(shown);
}

void SummaryLabel::paintEvent(QPaintEvent* /*event*/)
{
    // A label breaks lines only between words, and a path has few: most of it ran off the edge.
    QString breakable = QLabel::text();
    const QChar breakHere(0x200B); // zero width space: a place to break a line, drawn as nothing
    breakable.replace(QLatin1Char('\\'), QString(QLatin1Char('\\')) + breakHere);
    breakable.replace(QLatin1Char('/'), QString(QLatin1Char('/')) + breakHere);
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QRectF(contentsRect()), breakable, option);
}

} // namespace tavrin
