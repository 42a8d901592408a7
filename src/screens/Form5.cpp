/*
 * Lays out the page on which files are picked, grouped and registered. The button numbers don't
 * follow the order of use: Command3 assembles, Command2 registers and Command1 leaves. Both
 * working steps get only the Holding, so the title box, the file list and the summary label are
 * put into holding.controls for them to reach. The page keeps no record of its own of what has
 * been assembled.
 */
#include "Form5.h"

#include "PageParts.h"
#include "ReturnKey.h"
#include "SummaryLabel.h"
#include "TitleTextBox.h"
#include "WindowFlows.h"

#include "holding/Holding.h"
#include "platform/qt/Looks.h"
#include "registry/CampaignAssembly.h"

namespace tavrin {

using looks::Family;

Form5::Form5(Holding& holding, WindowFlows& flows, QWidget* parent)
    : FormWindow(parent, pages::setupPageFlags()), m_holding(holding), m_flows(flows)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Panzer General II Equipment files"));
    looks::fixClientSize(*this, 8340, 4836);

    const QFont captionFont = looks::font(Family::Georgia, 10.2);
    const QFont buttonFont = looks::font(Family::Georgia, 12);

    Label1 = pages::addLabel(
        *this, "Label1",
        QStringLiteral("Please double click on each file you wish to register with the Tavrin."),
        captionFont, {360, 120, 3372, 492});
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    looks::shrinkToFit(*Label1);

    // Several files can be selected at once here, unlike on the review page, so that one press of
    // Command3 can take a whole group.
    File1 = pages::named(new FileListWidget(FileListWidget::Picking::Several, this), "File1");
    File1->setToolTip(QStringLiteral("Click on the files you wish to register"));
    looks::place(*File1, 480, 600, 3132, 2760);
    ErrorState startError; // a start folder that cannot be listed leaves the list empty
    File1->setPath(startError, holding.services.currentDirectory.path());

    Label3 = pages::addLabel(*this, "Label3", QStringLiteral("Campaign Title:-"), captionFont,
                             {5040, 120, 1872, 252});

    Text1 = pages::named(new TitleTextBox(this), "Text1");
    Text1->setFont(looks::font(Family::Georgia, 12));
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setToolTip(QStringLiteral(
        "Enter name of campaign as you would like it to appear in the selection list"));
    looks::place(*Text1, 3960, 360, 4212, 852);

    Label4 = pages::addLabel(*this, "Label4", QStringLiteral("Campaign/scenario files assembled."),
                             captionFont, {3960, 1440, 4212, 252});
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Label2 = pages::named(new SummaryLabel(this), "Label2");
    Label2->setFont(looks::font(Family::Georgia, 7.8));
    Label2->setToolTip(QStringLiteral("List of files to be registered to this campaign/scenario"));
    looks::place(*Label2, 4080, 1800, 4092, 2772);

    // The three buttons start 480 apart (3480, 3960, 4440) and are 372 high, leaving gaps of 108;
    // the last ends at 4812, just inside the client height of 4836. A fourth would need a taller
    // page.
    Command3 = pages::addButton(*this, "Command3", QStringLiteral("Assemble files"), buttonFont,
                                looks::green, {480, 3480, 3132, 372});
    Command3->setToolTip(QStringLiteral("List files from the above selection in one group"));
    Command2 = pages::addButton(*this, "Command2", QStringLiteral("Register files"), buttonFont,
                                looks::orange, {480, 3960, 3132, 372});
    Command2->setToolTip(
        QStringLiteral("Do this only after assembling all the files for this campaign/scenario. "));
    Command1 = pages::addButton(*this, "Command1", QStringLiteral("Back"), buttonFont,
                                looks::darkRed, {480, 4440, 3132, 372});
    pages::setTabOrder({Command1, File1, Text1, Command3, Command2});
    // The page opens on its file list, not on Back, which its tab order starts with.
    File1->setFocus();
    setFirstControl(File1);
    keys::pressOnReturn({Command1, Command2, Command3});

    // These must be set before a button can be pressed. They point to widgets made with this page
    // as their parent, so they are good only while it lives.
    holding.controls.setupTitle = Text1;
    holding.controls.setupFiles = File1;
    holding.controls.setupSummary = Label2;

    connect(Command1, &QPushButton::clicked, this, &Form5::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form5::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form5::Command3_Click);
    // Closing the window counts as Back: it returns to the main window and registers nothing.
    connect(this, &FormWindow::closeRequested, this, &Form5::Command1_Click);
}

void Form5::listFolderAsItIsNow()
{
    // Takes no path: it rereads the folder File1 stands on by now, whether the start folder or a
    // later one.
    File1->relist();
}

void Form5::Command1_Click()
{
    m_flows.backToMain();
}

void Form5::Command2_Click()
{
    // This handler does not check that Command3_Click ran first; it passes on the Holding as it
    // stands.
    RegisterCampaign(m_holding);
}

void Form5::Command3_Click()
{
    AssembleCampaign(m_holding);
}

} // namespace tavrin
