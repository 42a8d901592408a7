#include "WindowsFixture.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

// A window that opens takes the keyboard, in the control its tab order starts with, so that
// Tab, Space and the arrows work at once. Under a window manager the hidden main window kept
// the keyboard otherwise: the Windows round runs this class on the Windows platform with one.
class FocusTest : public QObject
{
    Q_OBJECT

private slots:
    void windowThatOpensTakesTheKeyboard_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        const QStringList instructions{"Form1 instructions"};
        const QStringList setup = instructions + QStringList{"Form3 setup"};
        QTest::newRow("instructions page") << instructions << "Form3"
                                           << "Text1";
        QTest::newRow("folder page") << setup << "Form4"
                                     << "Dir1";
        // On its file list, though its tab order starts with Back; Tab goes on from there.
        const QStringList equipment = setup + QStringList{"Form4 equipment"};
        QTest::newRow("equipment files page") << equipment << "Form5"
                                              << "File1";
        QTest::newRow("equipment files page, Tab") << equipment + QStringList{"tab"} << "Form5"
                                                   << "Text1";
        QTest::newRow("review page") << QStringList{"Form1 review Bulge"} << "Form2"
                                     << "List1";
        QTest::newRow("main window again") << instructions + QStringList{"Form3 back"} << "Form1"
                                           << "List1";
        // Where the focus was left last time does not count.
        QTest::newRow("instructions page again")
            << instructions + QStringList{"tab", "Form3 back", "Form1 instructions"} << "Form3"
            << "Text1";
    }

    void windowThatOpensTakesTheKeyboard()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, window);
        QFETCH(QString, control);
        WindowsFixture f([](GameFolderFixture& folder) {
            folder.writeListFile({"12", "Bulge", "", "", "", "", "", "", "", "", "", ""});
        });
        for (const QString& step : steps) {
            if (step == "tab") {
                QTRY_VERIFY(QApplication::focusWidget());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            } else {
                f.run(step);
            }
        }

        QWidget* page = f.window(window);
        QTRY_VERIFY2(QApplication::activeWindow() == page,
                     qPrintable(QApplication::activeWindow()
                                    ? QApplication::activeWindow()->objectName()
                                    : QStringLiteral("no window")));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), control);
    }
};

TAVRIN_REGISTER_TEST(FocusTest)
#include "FocusTest.moc"
