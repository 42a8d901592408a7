/*
 * Sends the main window's list the context menu events that a mouse or a menu key would cause,
 * then looks for a QMenu among the list's children. Each test builds its own fixture, so titles,
 * recorded messages and the applications folder start afresh. Mouse requests go to the list's
 * viewport and keyboard requests to the list itself. Off Windows the menu's action is also
 * triggered, and the message it leaves is checked.
 */
#include "support/GameFolderFixture.h"
#include "support/HoldingFixture.h"
#include "support/ListFileItems.h"
#include "support/TestMain.h"

#include "ListEntries.h"
#include "WindowControls.h"

#include "holding/Texts.h"
#include "registry/ReadListFile.h"
#include "screens/Form1.h"
#include "screens/WindowFlows.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// The main window, shown, with two registered campaigns; shortcuts go to a temporary
// applications folder.
struct ShortcutMenuFixture : HoldingFixture
{
    ShortcutMenuFixture()
    {
        // Set before anything can make a shortcut, so that files land under the temporary folder
        // and not in the data folder of whoever runs the tests.
        qputenv("XDG_DATA_HOME", applicationsHome.path().toLocal8Bit());
        holding.GameFolder = folder.folderText();
        currentDirectory.current = folder.folderText();
        // The file has to be written before ReadListFile reads it. form1 already exists by now,
        // since members are built before this body runs, so the list is filled after its window is
        // made.
        folder.writeListFile(listFileItems({{"Zestorer", {}}, {"Adler, 1940", {}}}));
        ReadListFile(holding);
        form1->show();
    }
    ~ShortcutMenuFixture()
    {
        qunsetenv("XDG_DATA_HOME");
        // QPointer does not own the window. Deleting it here, before the members go, lets it end
        // while flows and holding still exist.
        delete form1.data();
    }
    ShortcutMenuFixture(const ShortcutMenuFixture&) = delete;
    ShortcutMenuFixture& operator=(const ShortcutMenuFixture&) = delete;

    SortedListView& list() { return *MainControls(form1).List1; }
    // The rectangle is in viewport coordinates, which is what both QTest::mouseClick on the
    // viewport and rightClick expect.
    QRect entryRect(const QString& title) { return list().visualRect(entry(&list(), title)); }
    // The menu that the last request opened, if any.
    QMenu* openMenu() { return list().findChild<QMenu*>(); }

    // sendEvent delivers the event before it returns, so a test can look for the menu on its next
    // line.
    void rightClick(const QPoint& inViewport)
    {
        QWidget* viewport = list().viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, inViewport,
                                viewport->mapToGlobal(inViewport));
        QCoreApplication::sendEvent(viewport, &event);
    }

    // The position is merely the centre of the list; the tests expect the selection to decide
    // whether a menu opens.
    void menuKey()
    {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, list().rect().center(),
                                list().mapToGlobal(list().rect().center()));
        QCoreApplication::sendEvent(&list(), &event);
    }

    QTemporaryDir applicationsHome;
    GameFolderFixture folder;
    WindowFlows flows{holding};
    // Must stay below flows, which its initialiser uses.
    QPointer<Form1> form1 = new Form1(holding, flows);
};

} // namespace

class ShortcutMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void rightClickOnAnEntryOffersAShortcutForIt()
    {
        ShortcutMenuFixture f;
        // The button itself picks nothing: the start button keeps its caption.
        const QString caption = MainControls(f.form1).Command1->caption();
        QTest::mouseClick(f.list().viewport(), Qt::RightButton, {},
                          f.entryRect("Zestorer").center());
        QCOMPARE(f.list().selectionModel()->selectedRows().size(), 0);
        QCOMPARE(MainControls(f.form1).Command1->caption(), caption);
        // openMenu returns the first menu it finds, so one left by the click could be checked in
        // place of the one requested next. Deleting null does nothing.
        delete f.openMenu(); // the platform may open the menu on the click itself
        f.rightClick(f.entryRect("Zestorer").center());

        QMenu* menu = f.openMenu();
        QVERIFY(menu);
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions()[0]->text(), Texts::shortcutMenuEntry());
        QCOMPARE(f.list().count(), 3); // the list itself is as it was
        QCOMPARE(f.list().selectionModel()->selectedRows().size(), 0);
#ifndef Q_OS_WIN // on Windows the shortcut would go on the real desktop
        // Kept to show that making a shortcut leaves the list file unchanged.
        const QByteArray listFile = f.folder.listFileBytes();
        menu->actions()[0]->trigger();
        const QString file =
            QDir(f.applicationsHome.filePath("applications")).filePath("tavrin-Zestorer.desktop");
        QCOMPARE(f.messages.messages,
                 QStringList{Texts::shortcutMade(QDir::toNativeSeparators(file))});
        QVERIFY(QFileInfo(file).isFile());
        QCOMPARE(f.folder.listFileBytes(), listFile);
#endif
    }

    void noMenuForTheEmptyEntryOrBelowTheEntries()
    {
        ShortcutMenuFixture f;
        f.rightClick(f.entryRect("").center());
        QVERIFY(!f.openMenu());
        // Three pixels above the viewport's lower edge, which is beneath the three entries.
        f.rightClick(QPoint(5, f.list().viewport()->height() - 3));
        QVERIFY(!f.openMenu());
    }

    void menuKeyOffersAShortcutForTheSelectedEntry()
    {
        ShortcutMenuFixture f;
        f.menuKey(); // nothing selected yet
        QVERIFY(!f.openMenu());

        // Making an entry current also selects it in a Qt item view, as a user's click would.
        f.list().setCurrentIndex(entry(&f.list(), "Adler, 1940"));
        f.menuKey();
        QMenu* menu = f.openMenu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
#ifndef Q_OS_WIN
        menu->actions()[0]->trigger();
        QCOMPARE(f.messages.messages.size(), 1);
        // The comma and the space of the title stay in the file name.
        QVERIFY(f.messages.messages[0].contains("tavrin-Adler, 1940.desktop"));
#endif
    }
};

TAVRIN_REGISTER_TEST(ShortcutMenuTest)
#include "ShortcutMenuTest.moc"
