/*
 * Checks that Return does on the program's windows what a click or double click does. Each case
 * builds a WindowsFixture over a folder seeded by addReviewedCampaign, walks to a page by named
 * steps and sends key events straight to a control there. One test counts the clicks of a single
 * button per data row; the other edits a record on the review page and compares the shown lists
 * with the lines of the list file.
 */
#include "WindowsFixture.h"
#include "support/TestMain.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// "Bulge" holds two files of the folder "Camp", which holds two more.
void addReviewedCampaign(GameFolderFixture& folder)
{
    for (const char* name : {"Equip97.eqp", "Gui97.txt", "Names.txt", "Panzer2.dat"})
        folder.writeFile(QStringLiteral("Camp/") + name, "campaign");
    folder.writeListFile({"12", "Bulge", folder.pathText("Camp/Equip97.eqp"),
                          folder.pathText("Camp/Names.txt"), "", "", "", "", "", "", "", ""});
}

void pressReturn(QWidget* control)
{
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Return);
}

// The key as the system repeats it while it is held down.
void repeatReturn(QWidget* control)
{
    // The last argument marks the press as an auto-repeat, which QTest::keyClick cannot send; no
    // release follows it.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(control, &repeated);
}

} // namespace

// Players of the Windows program press a focused button with Return, and expect the keys to
// reach every edit that the mouse reaches with a double click.
class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void returnPressesTheFocusedButtonOnce_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        const QStringList instructions{"Form1 instructions"};
        // Each page is reached through the one before, so the step lists grow: the equipment files
        // page takes three steps.
        const QStringList folder = instructions + QStringList{"Form3 setup"};
        const QStringList equipment = folder + QStringList{"Form4 equipment"};
        const QStringList review{"Form1 review Bulge"};
        for (const char* button : {"Command1", "Command2", "Command3", "Command4"})
            QTest::addRow("main window %s", button) << QStringList{} << "Form1" << button;
        for (const char* button : {"Command1", "Command2"})
            QTest::addRow("instructions page %s", button) << instructions << "Form3" << button;
        for (const char* button : {"Command1", "Command2"})
            QTest::addRow("folder page %s", button) << folder << "Form4" << button;
        for (const char* button : {"Command1", "Command2", "Command3"})
            QTest::addRow("equipment files page %s", button) << equipment << "Form5" << button;
        QTest::newRow("review page Command1") << review << "Form2"
                                              << "Command1";
    }

    void returnPressesTheFocusedButtonOnce()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, window);
        QFETCH(QString, button);
        WindowsFixture f(addReviewedCampaign);
        f.runAll(steps);
        auto* pressed = control<ButtonWidget>(f.window(window), qPrintable(button));
        // The spy starts after the steps, so clicks made on the way to the page are not counted.
        QSignalSpy clicks(pressed, &QAbstractButton::clicked);

        pressReturn(pressed);
        QCOMPARE(clicks.count(), 1);
        repeatReturn(pressed); // held down, it does not press again
        // Return with Shift held does not press the button either, so the count stays at 1.
        QTest::keyClick(pressed, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(clicks.count(), 1);
    }

    void returnOnTheReviewPageActsAsTheDoubleClick()
    {
        WindowsFixture f(addReviewedCampaign);
        f.run("Form1 review Bulge");
        ReviewControls& page = f.c2;
        const QString camp = f.folder.pathText("Camp");

        clickEntry(page.File1, "Gui97.txt");
        pressReturn(page.File1);
        QCOMPARE(entryTexts(page.List1),
                 (QStringList{"\\Equip97.eqp", "\\Gui97.txt", "\\Names.txt"}));
        // The new file goes on the first free line after the two registered ones, while the page
        // shows the three in name order.
        QCOMPARE(f.folder.listFileLines().mid(2, 3),
                 (QStringList{camp + "\\Equip97.eqp", camp + "\\Names.txt", camp + "\\Gui97.txt"}));

        clickEntry(page.List1, "\\Names.txt");
        pressReturn(page.List1);
        QCOMPARE(entryTexts(page.List1), (QStringList{"\\Equip97.eqp", "\\Gui97.txt"}));
        QCOMPARE(f.folder.listFileLines().mid(2, 3),
                 (QStringList{camp + "\\Equip97.eqp", "", camp + "\\Gui97.txt"}));

        page.Text1->selectAll();
        QTest::keyClicks(page.Text1, "Bulge 1944");
        pressReturn(page.Text1);
        QCOMPARE(f.folder.listFileLines().at(1), QString("Bulge 1944"));
        // The new title also reaches the main window's list, which still holds one entry for the
        // record and the empty one.
        QCOMPARE(entryTexts(f.c1.List1), (QStringList{"", "Bulge 1944"}));
        QVERIFY(f.messages.messages.isEmpty());
        QCOMPARE(f.visibleWindows(), (QStringList{"Form2", "Form4"}));
    }
};

TAVRIN_REGISTER_TEST(KeyboardTest)
#include "KeyboardTest.moc"
