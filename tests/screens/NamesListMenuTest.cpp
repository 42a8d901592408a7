/*
 * Checks the context menu of the main window's campaign list: what it offers in which place, and
 * what choosing an entry does. The fixture registers two campaigns, shows the window and sends
 * context menu events by hand. A test finds the menu as a child of the list, reads its entries or
 * triggers one, and looks at the resulting messages, files, page or clipboard. A menu outlives the
 * request that opened it, so a test deletes it before asking for the next.
 */
#include "support/GameFolderRun.h"
#include "support/ListFileItems.h"
#include "support/RedirectedDataFolder.h"
#include "support/TestMain.h"

#include "ListEntries.h"
#include "WindowControls.h"

#include "gamefolder/CampaignDescription.h"
#include "holding/RecordLayout.h"
#include "holding/Texts.h"
#include "registry/ReadListFile.h"
#include "screens/AboutCampaignPage.h"
#include "screens/Form1.h"
#include "screens/WindowFlows.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// The main window, shown, with two registered campaigns; shortcuts go to a temporary
// applications folder.
struct NamesListMenuFixture : GameFolderRun
{
    // The window is a member and so already exists when this body runs; reading the list file can
    // then fill its list before it is shown.
    NamesListMenuFixture()
    {
        folder.writeListFile(listFileItems({{"Zestorer", {}}, {"Adler, 1940", {}}}));
        ReadListFile(holding);
        form1->show();
    }
    // Runs before the members and the base are destroyed, so the window goes while the holding and
    // the flows it was built with still exist. If it is already gone, the pointer is null and the
    // delete does nothing.
    ~NamesListMenuFixture() { delete form1.data(); }
    // A copy would point at the same window and delete it a second time.
    NamesListMenuFixture(const NamesListMenuFixture&) = delete;
    NamesListMenuFixture& operator=(const NamesListMenuFixture&) = delete;

    SortedListView& list() { return *MainControls(form1).List1; }
    QRect entryRect(const QString& title) { return list().visualRect(entry(&list(), title)); }
    // The menu that the last request opened, if any.
    QMenu* openMenu() { return list().findChild<QMenu*>(); }
    // The texts of its entries, separators left out.
    QStringList entries()
    {
        QStringList texts;
        if (QMenu* menu = openMenu()) {
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator())
                    texts.append(action->text());
            }
        }
        return texts;
    }
    // Needs an open menu. The text has to match exactly; without a match the result is null, which
    // also shows that an entry is not offered.
    QAction* menuAction(const QString& text)
    {
        for (QAction* action : openMenu()->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    void rightClick(const QPoint& inViewport)
    {
        QWidget* viewport = list().viewport();
        // Built by hand because a simulated mouse click does not bring a context menu request on
        // every platform. The position is given twice, in the viewport and on the screen.
        QContextMenuEvent event(QContextMenuEvent::Mouse, inViewport,
                                viewport->mapToGlobal(inViewport));
        QCoreApplication::sendEvent(viewport, &event);
    }

    void menuKey()
    {
        // The keyboard reason and the list itself as receiver set this apart from a right click:
        // the menu is then for the selected entry, not for the one at the given position.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, list().rect().center(),
                                list().mapToGlobal(list().rect().center()));
        QCoreApplication::sendEvent(&list(), &event);
    }

    // Declared before the flows and the window, so the redirection is in place before they are
    // built and lasts until they are gone.
    RedirectedDataFolder applicationsHome;
    WindowFlows flows{holding};
    QPointer<Form1> form1 = new Form1(holding, flows);
};

} // namespace

class NamesListMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void rightClickOnAnEntryOffersAShortcutForIt()
    {
        NamesListMenuFixture f;
        // The button itself picks nothing: the start button keeps its caption.
        const QString caption = MainControls(f.form1).Command1->caption();
        QTest::mouseClick(f.list().viewport(), Qt::RightButton, {},
                          f.entryRect("Zestorer").center());
        QCOMPARE(f.list().selectionModel()->selectedRows().size(), 0);
        QCOMPARE(MainControls(f.form1).Command1->caption(), caption);
        delete f.openMenu(); // the platform may open the menu on the click itself
        f.rightClick(f.entryRect("Zestorer").center());

        QMenu* menu = f.openMenu();
        QVERIFY(menu);
        QVERIFY(menu->isVisible());
        QCOMPARE(f.entries(), (QStringList{Texts::shortcutMenuEntry(), Texts::removeMenuEntry(),
                                           Texts::aboutMenuEntry(), Texts::addMenuEntry(),
                                           Texts::copyListMenuEntry()}));
        // Three rows: the empty entry and the two campaigns.
        QCOMPARE(f.list().count(), 3); // the list itself is as it was
        QCOMPARE(f.list().selectionModel()->selectedRows().size(), 0);
#ifndef Q_OS_WIN // on Windows the shortcut would go on the real desktop
        const QByteArray listFile = f.folder.listFileBytes();
        f.menuAction(Texts::shortcutMenuEntry())->trigger();
        // The title becomes part of the file name, and the file goes into the "applications"
        // folder below the redirected data folder.
        const QString file = QDir(QDir(f.applicationsHome.path()).filePath("applications"))
                                 .filePath("tavrin-Zestorer.desktop");
        QCOMPARE(f.messages.messages,
                 QStringList{Texts::shortcutMade(QDir::toNativeSeparators(file))});
        QVERIFY(QFileInfo(file).isFile());
        // Making a shortcut must not touch the list file, so its bytes are compared with those
        // read before.
        QCOMPARE(f.folder.listFileBytes(), listFile);
#endif
    }

    void theEmptyEntryAndTheSpaceBelowOfferOnlyAnAdd()
    {
        NamesListMenuFixture f;
        const QStringList anywhere{Texts::addMenuEntry(), Texts::copyListMenuEntry()};
        f.rightClick(f.entryRect("").center());
        QCOMPARE(f.entries(), anywhere);
        delete f.openMenu();
        // Three pixels above the lower edge of the viewport, which is below the last of the three
        // rows.
        f.rightClick(QPoint(5, f.list().viewport()->height() - 3));
        QCOMPARE(f.entries(), anywhere);
    }

    void menuKeyOffersAShortcutForTheSelectedEntry()
    {
        NamesListMenuFixture f;
        f.menuKey(); // nothing selected yet
        QCOMPARE(f.entries(), (QStringList{Texts::addMenuEntry(), Texts::copyListMenuEntry()}));
        delete f.openMenu();

        // Makes the entry current and selected without a mouse, as moving to it with the keys
        // would.
        f.list().setCurrentIndex(entry(&f.list(), "Adler, 1940"));
        f.menuKey();
        QCOMPARE(f.entries().size(), 5);
#ifndef Q_OS_WIN
        f.menuAction(Texts::shortcutMenuEntry())->trigger();
        QCOMPARE(f.messages.messages.size(), 1);
        // The comma and the space of the title are kept in the file name.
        QVERIFY(f.messages.messages[0].contains("tavrin-Adler, 1940.desktop"));
#endif
    }

    // Where the game folder holds more than one of the game's programs, a campaign can be
    // started with either.
    void startWithOffersTheProgramsHere()
    {
        NamesListMenuFixture f;
        // Written after the window is up, so the menu has to look for programs when it opens. The
        // second name has its extension in capitals and must be found too.
        f.folder.writeFile("PG2UK102G.exe", "program");
        f.folder.writeFile("PG2UK220.EXE", "program");
        f.rightClick(f.entryRect("Zestorer").center());
        QAction* startWith = f.menuAction(Texts::startWithMenuEntry());
        QVERIFY(startWith);
        QStringList programs;
        for (QAction* program : startWith->menu()->actions())
            programs.append(program->text());
        QCOMPARE(programs, (QStringList{"PG2UK102G.exe", "PG2UK220.EXE"}));
    }

    // The page tells what the campaign's files say; the list goes to the clipboard as text.
    void aboutAndCopyTellWhatTheFilesSay()
    {
        NamesListMenuFixture f;
        f.rightClick(f.entryRect("Zestorer").center());
        f.menuAction(Texts::aboutMenuEntry())->trigger();
        auto* page = f.form1->findChild<AboutCampaignPage*>();
        QVERIFY(page);
        QVERIFY(page->isVisible());
        const auto* text = page->findChild<QPlainTextEdit*>("Text1");
        // The page must show exactly what aboutCampaignText gives for the record found by this
        // title.
        QCOMPARE(text->toPlainText(),
                 aboutCampaignText(f.holding, findRecord(f.holding.Slots, "Zestorer",
                                                         f.holding.SlotCount - slotsPerRecord)));
        QCOMPARE(page->focusWidget(), text); // the keys go to the text when the page is active
        QTest::mouseClick(page->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(!page->isVisible());

        delete f.openMenu();
        // Copying concerns the whole list, so it is offered on the empty entry as well.
        f.rightClick(f.entryRect("").center());
        f.menuAction(Texts::copyListMenuEntry())->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), campaignListText(f.holding));
        // This campaign is registered without files, so nothing tells its units. The literal text
        // is checked too, since the comparison above would still hold if campaignListText itself
        // changed.
        QVERIFY(QGuiApplication::clipboard()->text().contains("Adler, 1940: units unknown"));
    }
};

TAVRIN_REGISTER_TEST(NamesListMenuTest)
#include "NamesListMenuTest.moc"
