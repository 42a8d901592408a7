#include "Form1.h"

#include "DownloadPages.h"
#include "DownloadQueue.h"
#include "NamesListMenu.h"
#include "PageParts.h"
#include "ReturnKey.h"
#include "WindowFlows.h"

#include "download/RemoveCampaign.h"
#include "gamefolder/InstallCampaign.h"
#include "gamefolder/StartReview.h"
#include "holding/Holding.h"
#include "holding/Texts.h"
#include "platform/qt/Looks.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>

namespace tavrin {

using looks::Family;

namespace {

// A fixed-size window with the system menu and close button only, shown in the taskbar.
Qt::WindowFlags mainWindowFlags()
{
    // CustomizeWindowHint drops the default title bar parts, so each wanted one has to be named;
    // minimize and maximize are absent because they are not.
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

// The title goes on a second line of the button: for "Kursk" the caption is the start text, a line
// break, then "Kursk".
QString startCaption(const QString& title)
{
    return QStringLiteral("Start Panzer General II  ") + QStringLiteral("\r\n") + title;
}

// Shows the caption with each line too wide for the button shortened at its end: a long title
// would otherwise be cut off at both edges. The caption itself is kept whole.
void showFitted(ButtonWidget& button, const QString& caption)
{
    button.setCaption(caption);
    QStyleOptionButton option;
    option.initFrom(&button);
    // A pixel to spare on either side, so that no text touches the border.
    const int room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width() - 2;
    QStringList lines = caption.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        const bool endsInReturn = line.endsWith(QLatin1Char('\r'));
        line = button.fontMetrics().elidedText(endsInReturn ? line.chopped(1) : line,
                                               Qt::ElideRight, room) +
               (endsInReturn ? QStringLiteral("\r") : QString());
    }
    // As the caption is shown: an ampersand in a title is no keyboard shortcut.
    button.QPushButton::setText(
        lines.join(QLatin1Char('\n')).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

// The one local file or folder that a drag brings; empty for anything else.
QString droppedPath(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls()[0].isLocalFile())
        return {};
    return data->urls()[0].toLocalFile();
}

} // namespace

Form1::Form1(Holding& holding, WindowFlows& flows, QWidget* parent)
    : FormWindow(parent, mainWindowFlags()), m_holding(holding), m_flows(flows)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tavrin"));
    looks::fixClientSize(*this, 5784, 5532);
    pages::centreWhenFirstShown(*this);

    List1 = pages::named(new SortedListView(this), "List1");
    List1->setFont(looks::font(Family::Georgia, 9.6, true));
    looks::place(*List1, 480, 960, 4812, 2640);

    Command1 = pages::addButton(*this, "Command1", QStringLiteral("Start Panzer General II"),
                                looks::font(Family::Georgia, 12, true), looks::green,
                                {120, 3840, 5532, 852});
    Command2 = pages::addButton(
        *this, "Command2", QStringLiteral("Press for instructions to add a campaign"),
        looks::font(Family::Georgia, 10.2, true), looks::green, {120, 240, 5532, 492});
    Command3 = pages::addButton(*this, "Command3", QStringLiteral("Exit"),
                                looks::font(Family::Georgia, 10.8, true), looks::darkRed,
                                {3240, 4920, 2412, 492});
    Command4 = pages::addButton(*this, "Command4", QStringLiteral("Review"),
                                looks::font(Family::Georgia, 10.8, true), looks::orange,
                                {120, 4920, 2412, 492});
    pages::setTabOrder({List1, Command1, Command2, Command3, Command4});
    keys::pressOnReturn({Command1, Command2, Command3, Command4});
    auto* menu = new NamesListMenu(holding, *List1);
    setAcceptDrops(true);
    m_downloads =
        new DownloadQueue(*this, [this](const QString& download) { addFromDownload(download); });

    holding.controls.mainWindow = this;
    holding.controls.namesList = List1;

    // A selection moved by keyboard is a pick as well as a click.
    connect(List1, &SortedListView::itemSelectionChanged, this, &Form1::List1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(menu, &NamesListMenu::addFromDownloadAsked, this, &Form1::List1_AddFromDownload);
    connect(menu, &NamesListMenu::removeAsked, this, &Form1::List1_Remove);
    // Closing the window by its title bar leaves the program as Exit does.
    connect(this, &FormWindow::closeRequested, this, &Form1::Command3_Click);
}

// Each pointer is cleared only if it is still this window's own, so one that has since been set to
// another window or list is left alone. List1 still exists here: child widgets are deleted later,
// by the base class.
Form1::~Form1()
{
    if (m_holding.controls.mainWindow == this)
        m_holding.controls.mainWindow = nullptr;
    if (m_holding.controls.namesList == List1)
        m_holding.controls.namesList = nullptr;
}

void Form1::List1_Click()
{
    const int selected = List1->selectedIndex();
    if (selected < 0)
        return; // a refill empties the selection; the start button keeps its title
    m_holding.CurrentText = List1->itemText(selected);
    m_startTitle = m_holding.CurrentText;
    showFitted(*Command1, startCaption(m_startTitle));
}

void Form1::addFromDownload(const QString& download)
{
    const QString title = addFromDownloadWithWindows(m_holding, this, download);
    if (!title.isEmpty())
        pickTitle(title);
}

void Form1::queueDownload(const QString& download)
{
    m_downloads->append(download);
}

void Form1::pickTitle(const QString& title)
{
    for (int row = 0; row < List1->count(); ++row) {
        if (List1->itemText(row) == title) {
            List1->setCurrentIndex(List1->model()->index(row, 0));
            return;
        }
    }
}

void Form1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedPath(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event)
{
    const QString download = droppedPath(event->mimeData());
    if (download.isEmpty())
        return;
    event->acceptProposedAction();
    Form_OLEDragDrop(download);
}

void Form1::Form_OLEDragDrop(const QString& download)
{
    // Not here: the drag's source, and under Wine the drop itself, wait until this returns, and
    // the add may ask questions and show messages.
    queueDownload(download);
}

void Form1::List1_AddFromDownload()
{
    const QString download = QFileDialog::getOpenFileName(
        this, Texts::addFileDialogCaption(),
        QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
        Texts::addFileDialogFilter());
    if (!download.isEmpty())
        addFromDownload(download);
}

void Form1::List1_Remove(const QString& title)
{
    const CampaignRemoval removal = FindForRemoval(m_holding, title);
    bool alsoFiles = false;
    if (removal.nameSlot < 0 || !askRemoval(this, removal, alsoFiles) ||
        !RemoveCampaign(m_holding, removal, alsoFiles))
        return;
    // The start button no longer offers a campaign that is gone. Other steps since the pick
    // (a review, a start that failed) may have left their status in CurrentText.
    if (m_holding.CurrentText == title)
        m_holding.CurrentText.clear();
    if (m_startTitle == title) {
        m_startTitle.clear();
        showFitted(*Command1, QStringLiteral("Start Panzer General II"));
    }
}

void Form1::Command1_Click()
{
    RunStartSequence(m_holding);
}

void Form1::Command2_Click()
{
    m_flows.openInstructions();
}

void Form1::Command3_Click()
{
    m_flows.exitProgram();
}

void Form1::Command4_Click()
{
    // When StartReview returns false the review page is not opened and this window stays as it is.
    if (StartReview(m_holding))
        m_flows.openReview();
}

} // namespace tavrin
