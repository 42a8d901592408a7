/*
 * Stops line breaks on the two ways into the box: Enter keys are swallowed, and inserted data is
 * replaced by a plain-text copy with spaces.
 */
#include "TitleTextBox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>

namespace tavrin {

TitleTextBox::TitleTextBox(QWidget* parent) : MultiLineTextBox(parent)
{
    setTabChangesFocus(true);
}

void TitleTextBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepted, so the key is not passed on to the parent widget.
        event->accept();
        return;
    }
    MultiLineTextBox::keyPressEvent(event);
}

void TitleTextBox::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    // CR LF is tried first, so a pair becomes one space, not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    QString text = source->text();
    text.replace(lineBreak, QStringLiteral(" "));
    QMimeData oneLine;
    oneLine.setText(text);
    MultiLineTextBox::insertFromMimeData(&oneLine);
}

} // namespace tavrin
