/*
 * Lays out a fixed-size page whose main part is a read-only text box. The box starts empty and is
 * handed out through holding.controls, so its words come from elsewhere. Both buttons and the
 * window's own close end in a call on WindowFlows; the page shows and hides no other window
 * itself.
 */
#include "Form3.h"

#include "PageParts.h"
#include "ReturnKey.h"
#include "WindowFlows.h"

#include "holding/Holding.h"
#include "platform/qt/Looks.h"

namespace tavrin {

using looks::Family;

Form3::Form3(Holding& holding, WindowFlows& flows, QWidget* parent)
    : FormWindow(parent, pages::setupPageFlags()), m_flows(flows)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Panzer General II"));
    looks::fixClientSize(*this, 5580, 6540);
    pages::centreWhenFirstShown(*this);

    Label1 = pages::addLabel(*this, "Label1", QStringLiteral("Adding a Campaign"),
                             looks::font(Family::Georgia, 13.8), {120, 120, 2892, 372});

    Text1 = pages::named(new MultiLineTextBox(this), "Text1");
    Text1->setFont(looks::font(Family::BookAntiqua, 7.8));
    Text1->setReadOnly(true);
    // setReadOnly picks interaction flags of its own, so this must come after it; it keeps
    // selecting and copying possible by mouse and by keyboard.
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setTabChangesFocus(true);
    looks::place(*Text1, 120, 600, 5292, 5412);

    Command1 =
        pages::addButton(*this, "Command1", QStringLiteral("Setup Campaign"),
                         looks::font(Family::Georgia, 13.8), looks::green, {2880, 6120, 2532, 372});
    Command2 =
        pages::addButton(*this, "Command2", QStringLiteral("Back"),
                         looks::font(Family::Georgia, 13.8), looks::red, {120, 6120, 972, 372});
    pages::setTabOrder({Text1, Command1, Command2});
    keys::pressOnReturn({Command1, Command2});

    // Borrowed, not given away: the box is made with this page as its parent, so the pointer is
    // good only while the page lives.
    holding.controls.instructionsText = Text1;

    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
    connect(this, &FormWindow::closeRequested, this, &Form3::Command2_Click);
}

void Form3::Command1_Click()
{
    m_flows.openSetup();
}

void Form3::Command2_Click()
{
    m_flows.backToMain();
}

} // namespace tavrin
