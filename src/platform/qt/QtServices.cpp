#include "QtServices.h"

#include "Looks.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace tavrin {

void QtMessageBox::show(const QString& text)
{
    // A message may come before any window, which is where the program's faces and the rule
    // that keeps the toolkit's own fonts plain are otherwise first put in place.
    looks::addBundledFaces();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tavrin"), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText); // a title or a path is shown as it is, never as markup
    box.exec();
}

bool QtMessageBox::ask(const QString& text, const QString& first, const QString& second)
{
    looks::addBundledFaces();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tavrin"), text);
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(first, QMessageBox::AcceptRole);
    box.setEscapeButton(box.addButton(second, QMessageBox::RejectRole));
    box.setDefaultButton(yes);
    box.exec();
    return box.clickedButton() == yes;
}

void QtProgramEnd::end()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        window->hide();
    QCoreApplication::exit(0);
}

} // namespace tavrin
