/*
 * Keeps the caption as given and shows a copy with uniform line breaks.
 */
#include "SummaryLabel.h"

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

} // namespace tavrin
