#include "Form2.h"

#include "ElidedLabel.h"
#include "PageParts.h"
#include "ReturnKey.h"
#include "WindowFlows.h"

#include "holding/Holding.h"
#include "platform/qt/Looks.h"
#include "registry/ReviewEdits.h"

namespace tavrin {

using looks::Family;

Form2::Form2(Holding& holding, WindowFlows& flows, QWidget* parent)
    : FormWindow(parent, pages::reviewPageFlags()), m_holding(holding), m_flows(flows)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Panzer General II         Campaign review page"));
    looks::fixClientSize(*this, 6324, 3792);

    Label1 = pages::setUpLabel(new ElidedLabel(Qt::ElideMiddle, this), "Label1", QString(),
                               looks::font(Family::Georgia, 10.2), {840, 120, 4692, 372});
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    File1 = pages::named(new FileListWidget(FileListWidget::Picking::One, this), "File1");
    File1->setToolTip(QStringLiteral("Select files for inclusion in this campaign/scenario"));
    looks::place(*File1, 240, 600, 2772, 2376);
    ErrorState startError; // a start folder that cannot be listed leaves the list empty
    File1->setPath(startError, holding.services.currentDirectory.path());

    List1 = pages::named(new SortedListWidget(this), "List1");
    List1->setToolTip(QStringLiteral(
        "Lists all files included in this campaign/scenario double click to remove one"));
    looks::place(*List1, 3240, 600, 2772, 2352);

    Text1 = pages::named(new LineTextBox(this), "Text1");
    Text1->setFont(looks::font(Family::Georgia, 12));
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setToolTip(QStringLiteral("Enter new name for campaign/scenario double clic to set it"));
    looks::place(*Text1, 1200, 3240, 3972, 492);

    Command1 = pages::addButton(*this, "Command1", QStringLiteral("Back"),
                                looks::font(Family::Georgia, 12, true), looks::darkRed,
                                {120, 3240, 972, 492});
    pages::setTabOrder({List1, File1, Text1, Command1});

    holding.controls.reviewTitle = Text1;
    holding.controls.reviewEntries = List1;
    holding.controls.reviewFiles = File1;
    holding.controls.reviewFolderLabel = Label1;

    // Only a double click on an entry counts; pressing it has already selected it.
    connect(File1, &QListWidget::itemDoubleClicked, this, &Form2::File1_DblClick);
    connect(List1, &QListWidget::itemDoubleClicked, this, &Form2::List1_DblClick);
    connect(Text1, &LineTextBox::doubleClicked, this, &Form2::Text1_DblClick);
    // A title the review puts in the box is shown from its start: a long one showed only its
    // last words. What the player types keeps the cursor where it is.
    connect(Text1, &QLineEdit::textChanged, this, [this] {
        if (!Text1->isModified())
            Text1->home(false);
    });
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(this, &FormWindow::closeRequested, this, &Form2::Command1_Click);
    // Return does what a double click does, for those who work the page by keyboard.
    keys::onReturn(*File1, [this] { File1_DblClick(); });
    keys::onReturn(*List1, [this] { List1_DblClick(); });
    keys::onReturn(*Text1, [this] { Text1_DblClick(); });
    keys::pressOnReturn({Command1});
}

// The clicked item is not passed on: the edit gets the holding and has to find the choice through
// its controls.
void Form2::File1_DblClick()
{
    ReviewAddFile(m_holding);
}

void Form2::List1_DblClick()
{
    ReviewRemoveFile(m_holding);
}

void Form2::Text1_DblClick()
{
    ReviewRename(m_holding);
}

void Form2::Command1_Click()
{
    m_flows.backToMain();
}

} // namespace tavrin
