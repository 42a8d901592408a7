/*
 * Builds the page around one folder list and passes what happens on it outward. A new folder goes
 * from Dir1's changed signal through Dir1_Change to FollowFolderChange, which gets the shared
 * Holding; Label2 is put there as the label for the path. Leaving, or going on to the equipment
 * files, is left to WindowFlows.
 */
#include "Form4.h"

#include "ElidedLabel.h"
#include "PageParts.h"
#include "ReturnKey.h"
#include "WindowFlows.h"

#include "gamefolder/FolderChange.h"
#include "holding/Holding.h"
#include "platform/qt/Looks.h"

namespace tavrin {

using looks::Family;

Form4::Form4(Holding& holding, WindowFlows& flows, QWidget* parent)
    : FormWindow(parent, pages::setupPageFlags()), m_holding(holding), m_flows(flows)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral(
        "Panzer General II  (Registering Equipment and other files with Tavrin.txt)"));
    looks::fixClientSize(*this, 6780, 2244);

    Label1 = pages::addLabel(*this, "Label1", QStringLiteral("Folder path:-"),
                             looks::font(Family::Georgia, 10.2), {120, 0, 1440, 252});
    // The caption ends at 120 + 1440 = 1560, just where this label starts. Eliding in the middle
    // keeps both ends of a long path readable.
    Label2 = pages::setUpLabel(new ElidedLabel(Qt::ElideMiddle, this), "Label2", QString(),
                               looks::font(Family::Georgia, 10.2), {1560, 0, 5172, 252});

    Dir1 =
        pages::named(new FolderListWidget(holding.services.currentDirectory.path(), this), "Dir1");
    Dir1->setToolTip(QStringLiteral("Select the Game Folder in which the game resides"));
    looks::place(*Dir1, 120, 360, 3852, 1584);

    Command2 =
        pages::addButton(*this, "Command2", QStringLiteral("Equipment files"),
                         looks::font(Family::Georgia, 12), looks::green, {4080, 360, 2292, 372});
    Command1 = pages::addButton(*this, "Command1", QStringLiteral("Back"),
                                looks::font(Family::Georgia, 13.8), looks::darkRed,
                                {4080, 1560, 2292, 372});
    pages::setTabOrder({Dir1, Command1, Command2});
    keys::pressOnReturn({Command1, Command2});

    holding.controls.folderPathLabel = Label2;

    // Dir1 got its start folder in its constructor, before this connection, so setting that folder
    // does not run Dir1_Change.
    connect(Dir1, &FolderListWidget::changed, this, &Form4::Dir1_Change);
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form4::Command2_Click);
    connect(this, &FormWindow::closeRequested, this, &Form4::Command1_Click);
}

void Form4::Dir1_Change()
{
    FollowFolderChange(m_holding, Dir1->path());
}

void Form4::serveReview(bool review)
{
    // The choice holds until the next call, so going back from a review to normal use needs a call
    // with false.
    Command2->setVisible(!review);
}

void Form4::Command1_Click()
{
    m_flows.backToMain();
}

void Form4::Command2_Click()
{
    m_flows.openEquipmentFiles();
}

} // namespace tavrin
