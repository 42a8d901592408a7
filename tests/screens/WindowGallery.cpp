// Shows every window of the program in turn on the real window system, as a player meets it,
// and saves a picture of the screen around each one, to be looked at: the captions of every
// page in the fonts and at the scale of the system it runs on.
//
// window_gallery FOLDER [SUFFIX] writes FOLDER/NAME-SUFFIX.png for each window. Run it under a
// window manager to have the frames drawn, for example
//   xvfb-run -a bash -c 'openbox & sleep 1; QT_SCALE_FACTOR=1.5 window_gallery shots 144dpi'
// and for the Windows build under Wine in a prefix of its own whose LogPixels gives the scale
// (wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f).

#include "WindowsFixture.h"
#include "support/ListFileItems.h"

#include "download/RemoveCampaign.h"
#include "gamefolder/CampaignDescription.h"
#include "gamefolder/FolderChange.h"
#include "holding/RecordLayout.h"
#include "holding/Texts.h"
#include "platform/qt/Looks.h"
#include "platform/qt/QtServices.h"
#include "platform/system/ToolkitSetup.h"
#include "screens/AboutCampaignPage.h"
#include "screens/DownloadPages.h"
#include "screens/GameFolderPage.h"
#include "screens/frmSplash.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// Both are set in main before the first picture; shoot() builds its file names from them.
QString outputFolder;
QString suffix;

// Waits with the event loop running, so that windows just opened, moved or changed are placed and
// painted before the screen is read.
void settle(int milliseconds = 400)
{
    QTest::qWait(milliseconds);
}

// The screen around the windows now shown, frames included.
void shoot(const QString& name)
{
    settle();
    // Starts as a null rectangle, which leaves the first window's frame unchanged when united with
    // it. Whatever top-level window is visible enters the picture, so the callers hide or close
    // one window before they shoot the next.
    QRect around;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            around |= window->frameGeometry();
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    // Adds a margin of 12 on each side and cuts off what lies beyond the screen: a frame starting
    // at x = 5 would begin at -7 and is cut to 0.
    around = around.adjusted(-12, -12, 12, 12) & screen->geometry();
    // Window 0 stands for the whole screen. Grabbing a widget instead would leave out the frame
    // that the window manager draws.
    const QPixmap picture =
        screen->grabWindow(0, around.x(), around.y(), around.width(), around.height());
    const QString file = QDir(outputFolder).filePath(name + QLatin1Char('-') + suffix + ".png");
    const bool saved = picture.save(file);
    std::printf("%s %s\n", saved ? "saved" : "NOT SAVED", qPrintable(file));
    // Flushed after each picture, so the progress can be followed even when the output goes to a
    // pipe or a file.
    std::fflush(stdout);
}

// Shoots the modal window that the step opens, then closes it.
void shootModal(const QString& name, const std::function<void()>& opening)
{
    // Scheduled before the window opens, because opening() does not return while a modal window is
    // up. The timer runs inside that window's own event loop, and closing the window is what lets
    // opening() return. With the wait in shoot() added, the picture is taken about a second after
    // the start.
    QTimer::singleShot(600, qApp, [name] {
        shoot(name);
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        else if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    opening();
}

QString campaignFile(GameFolderFixture& folder, const QString& relative)
{
    // The file's content is its own relative path, so the files differ from one another and none
    // is empty.
    folder.writeFile(relative, relative.toUtf8());
    return folder.pathText(relative);
}

// A title and a folder as long as players give them.
const QString longTitle =
    QStringLiteral("Operation Market Garden: the bridges at Arnhem, September 1944");
const QString longFolder =
    QStringLiteral("Campaigns/Operation Market Garden 1944/Equipment (1.02 and later)");

// Handed to WindowsFixture, which calls it after making the stock set and a list without
// campaigns, and before the windows exist. The list written here takes the place of that blank
// one.
void prepareCampaigns(GameFolderFixture& folder)
{
    const QStringList adler{campaignFile(folder, QStringLiteral("Adler/Equip97.eqp")),
                            campaignFile(folder, QStringLiteral("Adler/Equip97.txt")),
                            campaignFile(folder, QStringLiteral("Adler/Panzer2.dat"))};
    const QStringList zestorer{campaignFile(folder, QStringLiteral("Zestorer/Equip97.eqp")),
                               campaignFile(folder, QStringLiteral("Zestorer/Names.txt"))};
    // Written to the folder but left out of Zestorer's files in the list.
    campaignFile(folder, QStringLiteral("Zestorer/Readme.txt"));
    const QStringList arnhem{campaignFile(folder, longFolder + QStringLiteral("/Equip97.eqp"))};
    folder.writeListFile(listFileItems({{QStringLiteral("Adler, 1940"), adler},
                                        {QStringLiteral("Zestorer"), zestorer},
                                        {QStringLiteral("Barbarossa: the long road east"), {}},
                                        {QStringLiteral("Kursk 1943 (Grossdeutschland)"), {}},
                                        {longTitle, arnhem}}));
    folder.installStandInGame();
}

void showSplash()
{
    WindowsFixture f;
    // The fixture shows the main window when it is made; left visible, it would be part of the
    // splash pictures.
    f.form1->hide();
    // Hour-long waits keep the timer from ticking during the pictures. The loading text is
    // therefore set by hand below instead of by a load.
    auto* splash = new frmSplash(f.holding, f.windows.flows, {3600000, 3600000});
    shoot(QStringLiteral("splash"));
    control<LabelWidget>(splash, "Label1")->setCaption(QStringLiteral("Loading Files........."));
    shoot(QStringLiteral("splash-loading"));
    // Deleted while the fixture still lives, since the splash was built with its holding and
    // flows.
    delete splash;
}

void showPages()
{
    {
        // Lives in a scope of its own, so its windows are gone before the next fixture shows its
        // main window.
        WindowsFixture empty;
        shoot(QStringLiteral("main-empty"));
    }
    WindowsFixture f(prepareCampaigns);
    shoot(QStringLiteral("main"));
    clickEntry(f.c1.List1, QStringLiteral("Zestorer"));
    shoot(QStringLiteral("main-picked"));

    clickEntry(f.c1.List1, longTitle);
    shoot(QStringLiteral("main-long-title"));

    // These steps follow a player's way through the pages: a button on one page opens the page
    // whose button is pressed next.
    f.run(QStringLiteral("Form1 instructions"));
    shoot(QStringLiteral("instructions"));
    f.run(QStringLiteral("Form3 setup"));
    shoot(QStringLiteral("folder"));
    f.run(QStringLiteral("Form4 equipment"));
    shoot(QStringLiteral("equipment-files"));
    // The typed keys go to this text box, so it takes the focus first.
    f.c5.Text1->setFocus();
    QTest::keyClicks(f.c5.Text1, QStringLiteral("Blitzkrieg in the West"));
    for (const QString& file : {QStringLiteral("Equip97.eqp"), QStringLiteral("Equip97.txt")}) {
        // A file that the list does not show gives an invalid index and is passed over. The double
        // click goes to the viewport, in whose coordinates visualRect() answers.
        const QModelIndex at = entry(f.c5.File1, file);
        if (at.isValid())
            doubleClickAt(f.c5.File1->viewport(), f.c5.File1->visualRect(at).center());
    }
    f.run(QStringLiteral("Form5 assemble"));
    shoot(QStringLiteral("equipment-files-assembled"));
    FollowFolderChange(f.holding, f.folder.fileSystemPath(longFolder));
    // A summary as a folder without spaces in its path gives it.
    Label& summary = *f.holding.controls.setupSummary;
    summary.setCaption(summary.caption() +
                       QStringLiteral("Z:\\home\\player\\.wine\\drive_c\\GOG_Games\\"
                                      "Panzer_General_2\\Campaigns\\Market_Garden\\Names.txt\r\n"));
    shoot(QStringLiteral("equipment-files-long-folder"));
    f.run(QStringLiteral("Form5 back"));

    f.run(QStringLiteral("Form1 review Adler, 1940"));
    shoot(QStringLiteral("review"));
    f.run(QStringLiteral("Form2 back"));
    f.run(QStringLiteral("Form1 review ") + longTitle);
    shoot(QStringLiteral("review-long-folder"));
    f.run(QStringLiteral("Form2 back"));

    // The names list's menu on a campaign, opened by its key.
    clickEntry(f.c1.List1, QStringLiteral("Adler, 1940"));
    f.form1->activateWindow();
    // A window that does not become active is only reported; the pictures go on.
    if (!QTest::qWaitForWindowActive(f.form1))
        std::printf("the main window did not become active\n");
    const QPoint centre = f.c1.List1->rect().center();
    // The Keyboard reason makes this the request that the menu key sends. It carries the list's
    // centre twice, in the list's own coordinates and in those of the screen.
    QContextMenuEvent byKey(QContextMenuEvent::Keyboard, centre, f.c1.List1->mapToGlobal(centre));
    // The event is handled before sendEvent returns. The picture comes after it, so the menu has
    // to open without blocking, unlike the windows given to shootModal().
    QApplication::sendEvent(f.c1.List1, &byKey);
    shoot(QStringLiteral("names-list-menu"));
    if (!QApplication::activePopupWidget())
        std::printf("the names list's menu was not open\n");
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();

    AboutCampaignPage about(f.form1);
    // The text is built from Adler's own record, searched up to the start of the last possible
    // record, which is one record's slots short of the slot count.
    about.showFor(
        QStringLiteral("Adler, 1940"),
        aboutCampaignText(f.holding, findRecord(f.holding.Slots, QStringLiteral("Adler, 1940"),
                                                f.holding.SlotCount - slotsPerRecord)));
    shoot(QStringLiteral("about-campaign"));
    about.showFor(longTitle, QString());
    shoot(QStringLiteral("about-campaign-long-title"));
    about.hide();

    // Pictures the question twice: first with a title alone, then with the download's folder and
    // files filled in. The second question is built only after those fields are set.
    CampaignRemoval removal;
    removal.title = QStringLiteral("Adler, 1940");
    RemovalQuestion plainRemoval(f.form1, removal);
    plainRemoval.show();
    shoot(QStringLiteral("removal-question"));
    plainRemoval.hide();
    removal.fromDownload = true;
    removal.folder = f.folder.fileSystemPath(QStringLiteral("Campaigns/Adler, 1940"));
    removal.removable = QStringList{QStringLiteral("Equip97.eqp"), QStringLiteral("Equip97.txt"),
                                    QStringLiteral("SCENARIO\\ADLER.CAM")};
    RemovalQuestion withFiles(f.form1, removal);
    withFiles.show();
    shoot(QStringLiteral("removal-question-with-files"));
    withFiles.hide();

    AddProgressWindow progress(f.form1, QStringLiteral("Blitzkrieg-in-the-West-v2.zip"));
    QTest::qWait(550);
    // Reports 40 of 100, so the picture shows a download partly done.
    progress.keepGoing(40, 100);
    shoot(QStringLiteral("download-progress"));
    progress.pause();

    VariantPicker picker(f.form1);
    picker.offer({QStringLiteral("Equipment (1.02 and later)"),
                  QStringLiteral("Equipment for the original 1.0 release"),
                  QStringLiteral("Extras\\Alternative equipment set")});
    picker.show();
    shoot(QStringLiteral("version-choice"));
    picker.hide();

    // Both boxes wait for an answer, so they are opened through shootModal(), which closes them
    // from its timer.
    QtMessageBox boxes;
    shootModal(QStringLiteral("message"), [&boxes, &f] {
        boxes.show(Texts::shortcutMade(
            QDir::toNativeSeparators(f.folder.fileSystemPath("Tavrin - Adler, 1940.desktop"))));
    });
    shootModal(QStringLiteral("question"), [&boxes] {
        boxes.ask(Texts::campaignMissesFiles(
                      {QStringLiteral("SCENARIO\\ADLER.CAM"), QStringLiteral("MAP\\ADLER01.SHP")}),
                  Texts::startAnyway(), Texts::cancelStart());
    });
}

void showGameFolderPage()
{
    // Invented finds, one with a Windows path and one with a Unix path, so the page is seen with
    // both forms. Nothing is looked for on the disk.
    const QList<FoundGameFolder> found{
        {QStringLiteral("C:\\GOG Games\\Panzer General 2"), QStringLiteral("Lutris"), {}},
        {QStringLiteral("/home/player/.wine/drive_c/Games/PG2"),
         QStringLiteral("Wine's prefix"),
         {}}};
    GameFolderPage page(found);
    page.show();
    shoot(QStringLiteral("game-folder-page"));
}

} // namespace

int main(int argc, char* argv[])
{
    // Comes before the application object, because Qt reads some of its settings when that object
    // is made.
    prepareToolkit();
    QApplication app(argc, argv);
    // Checked after QApplication has taken out the options it knows, such as -platform, so the
    // first argument left is the folder.
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_gallery FOLDER [SUFFIX]\n");
        return 2;
    }
    outputFolder = QString::fromLocal8Bit(argv[1]);
    // Without a suffix the files are named like splash-shot.png.
    suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("shot");
    QDir().mkpath(outputFolder);
    // The fonts are added before any window is made, so that every picture can use them.
    looks::addBundledFaces();
    // Each of the three builds its own windows and destroys them before it returns, so no picture
    // shows a window of an earlier group.
    showSplash();
    showPages();
    showGameFolderPage();
    return 0;
}
