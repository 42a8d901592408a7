#include "Form3.h"

#include "Form1.h"
#include "Form4.h"
#include "Forms.h"
#include "PageParts.h"

#include "holding/Holding.h"
#include "platform/qt/Looks.h"

namespace tavrin {

using looks::Family;

Form3::Form3(Holding& holding, Forms& forms, QWidget* parent)
    : FormWindow(parent, pages::setupPageFlags()), m_forms(forms)
{
    setWindowTitle(QStringLiteral("Panzer General II"));
    looks::fixClientSize(*this, 5580, 6540);
    pages::centreWhenFirstShown(*this);

    Label1 = pages::addLabel(*this, QStringLiteral("Adding a Campaign"),
                             looks::font(Family::Georgia, 13.8), {120, 120, 2892, 372});

    Text1 = new MultiLineTextBox(this);
    Text1->setFont(looks::font(Family::BookAntiqua, 7.8));
    Text1->setReadOnly(true);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setTabChangesFocus(true);
    looks::place(*Text1, 120, 600, 5292, 5412);

    Command1 =
        pages::addButton(*this, QStringLiteral("Setup Campaign"),
                         looks::font(Family::Georgia, 13.8), looks::green, {2880, 6120, 2532, 372});
    Command2 = pages::addButton(*this, QStringLiteral("Back"), looks::font(Family::Georgia, 13.8),
                                looks::red, {120, 6120, 972, 372});
    pages::setTabOrder({Text1, Command1, Command2});

    holding.controls.instructionsText = Text1;

    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
    connect(this, &FormWindow::closeRequested, this, &Form3::Command2_Click);
}

void Form3::Command1_Click()
{
    m_forms.form4->show();
    m_forms.form4->Command2->setVisible(true);
    hide();
}

void Form3::Command2_Click()
{
    m_forms.form1->show();
    hide();
}

} // namespace tavrin
