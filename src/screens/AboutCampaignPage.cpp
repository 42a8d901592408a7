/*
 * Builds a read-only text page once and uses it again for each showing: the constructor lays out
 * the title label, the text box and the Back button, and showFor fills the first two before it
 * shows the page. Back and the window's close request end in the same slot, which only hides the
 * page.
 */
#include "AboutCampaignPage.h"

#include "ElidedLabel.h"
#include "PageParts.h"

#include "platform/qt/Looks.h"

namespace tavrin {

using looks::Family;

AboutCampaignPage::AboutCampaignPage(QWidget* parent) : FormWindow(parent, pages::setupPageFlags())
{
    setObjectName(QStringLiteral("AboutCampaignPage"));
    setWindowTitle(QStringLiteral("About this campaign"));
    looks::fixClientSize(*this, 6780, 6540);
    pages::centreWhenFirstShown(*this);

    Label1 = pages::setUpLabel(new ElidedLabel(Qt::ElideRight, this), "Label1", QString(),
                               looks::font(Family::Georgia, 13.8), {120, 120, 6540, 372});

    Text1 = pages::named(new MultiLineTextBox(this), "Text1");
    Text1->setFont(looks::font(Family::BookAntiqua, 9));
    Text1->setReadOnly(true);
    // Has to follow setReadOnly, which resets these flags to selection by mouse alone.
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab moves on to the Back button instead of staying in the text box.
    Text1->setTabChangesFocus(true);
    looks::place(*Text1, 120, 600, 6540, 5412);

    Command1 =
        pages::addButton(*this, "Command1", QStringLiteral("Back"),
                         looks::font(Family::Georgia, 13.8), looks::red, {120, 6120, 972, 372});
    pages::setTabOrder({Text1, Command1});
    setFirstControl(Text1);

    connect(Command1, &QPushButton::clicked, this, &AboutCampaignPage::Command1_Click);
    connect(this, &FormWindow::closeRequested, this, &AboutCampaignPage::Command1_Click);
}

void AboutCampaignPage::showFor(const QString& title, const QString& text)
{
    Label1->setCaption(title);
    Text1->setPlainText(text);
    showWithFocus();
}

void AboutCampaignPage::Command1_Click()
{
    hide();
}

} // namespace tavrin
