/*
 * Checks that a message box leaves the user on the same windows and that texts are shown as plain
 * text. The first test walks the pages to a starting point, provokes one message and compares the
 * visible windows before and after it. The second opens a QtMessageBox by itself and reads it from
 * a timer while it is open. The third puts markup and an ampersand into a campaign title and
 * inspects the button and the labels.
 */
#include "WindowsFixture.h"
#include "support/TestMain.h"

#include "platform/qt/QtServices.h"

#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// A registered campaign "Bulge" in "Camp", and a folder "Gone" that goes once the folder list
// has shown it.
void addCampaignAndDoomedFolder(GameFolderFixture& folder)
{
    folder.writeFile(QStringLiteral("Camp/Equip97.eqp"), "campaign");
    folder.writeListFile(
        {"12", "Bulge", folder.pathText("Camp/Equip97.eqp"), "", "", "", "", "", "", "", "", ""});
    QDir().mkpath(folder.fileSystemPath("Gone"));
}

// What a message box showed while it was open.
struct ShownBox
{
    // The values are copied out because the box is closed by the time the checks run. Title, text,
    // format and button count start with values the test does not expect, so it fails if the timer
    // found no box.
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    int buttons = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

} // namespace

class MessagesTest : public QObject
{
    Q_OBJECT

private slots:
    void dismissingAMessageKeepsTheUserWhereTheyWere_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("cause");

        const QStringList setup{"Form1 instructions", "Form3 setup"};
        const QStringList equipment = setup + QStringList{"Form4 equipment"};
        const QStringList review{"Form1 review Bulge"};
        QTest::newRow("main window") << QStringList{} << "message";
        QTest::newRow("instructions page") << QStringList{"Form1 instructions"} << "message";
        QTest::newRow("folder page, folder gone") << setup << "folder gone";
        QTest::newRow("equipment files page, no title") << equipment << "assemble";
        QTest::newRow("equipment files page, folder gone") << equipment << "folder gone";
        // The review step opens the folder page as well, so its folder list is there to
        // double-click.
        QTest::newRow("review page, folder gone") << review << "folder gone";
        QTest::newRow("review page, a message") << review << "message";
    }

    void dismissingAMessageKeepsTheUserWhereTheyWere()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, cause);
        WindowsFixture f(addCampaignAndDoomedFolder);
        f.messages.real = true;
        QStringList before;
        QStringList after;
        insideEventLoop([&] {
            f.runAll(steps);
            before = f.visibleWindows();
            if (cause == "assemble") {
                f.run("Form5 assemble");
            } else if (cause == "folder gone") {
                // The page has already listed the folder, so the double-click meets an entry with
                // nothing behind it.
                QDir(f.folder.fileSystemPath("Gone")).removeRecursively();
                doubleClickEntry(f.c4.Dir1, "Gone");
            } else {
                f.holding.services.messages.show(QStringLiteral("A message"));
            }
            // Pending window events run first, so that a page which opens or closes late is still
            // noticed.
            QCoreApplication::processEvents();
            after = f.visibleWindows();
        });
        // Exactly one message shows that the cause took effect; unchanged windows alone would not
        // prove that.
        QCOMPARE(f.messages.messages.size(), 1);
        QVERIFY(!before.isEmpty());
        QCOMPARE(after, before);
        QCOMPARE(f.programEnd.ends, 0);
    }

    void messageShowsItsTextLiterally()
    {
        const QString text = QStringLiteral("There is already a campaign called <b>Bold</b> 1940 "
                                            "& C:\\<i>Camp, please choose another name.");
        ShownBox shown;
        // The timer has to be started before show(), which blocks while the box is open; it then
        // fires inside the box's own event loop.
        QTimer::singleShot(50, [&shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = {box->windowTitle(), box->text(), box->textFormat(),
                     static_cast<int>(box->buttons().size()), box->icon()};
            // The click comes after the reading, because it closes the box and lets show() return.
            box->button(QMessageBox::Ok)->click();
        });
        QtMessageBox().show(text);

        QCOMPARE(shown.text, text);
        QCOMPARE(shown.format, Qt::PlainText);
        QCOMPARE(shown.title, QStringLiteral("Tavrin"));
        QCOMPARE(shown.buttons, 1);
        QCOMPARE(shown.icon, QMessageBox::NoIcon);
    }

    void titlesAndPathsAreShownLiterally()
    {
        WindowsFixture f([](GameFolderFixture& folder) {
            folder.writeListFile(
                {"12", "Tom & Jerry <b>1940</b>", "", "", "", "", "", "", "", "", "", ""});
        });
        clickEntry(f.c1.List1, "Tom & Jerry <b>1940</b>");
        QCOMPARE(f.c1.Command1->caption(),
                 QStringLiteral("Start Panzer General II  \r\nTom & Jerry <b>1940</b>"));
        // An ampersand in a title makes no keyboard shortcut and is drawn as it stands.
        QVERIFY(QKeySequence::mnemonic(f.c1.Command1->text()).isEmpty());

        for (QWidget* window : f.allWindows()) {
            for (const QLabel* label : window->findChildren<QLabel*>())
                QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
        }
    }
};

TAVRIN_REGISTER_TEST(MessagesTest)

#include "MessagesTest.moc"
