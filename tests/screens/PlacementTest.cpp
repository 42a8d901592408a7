/*
 * Checks where the folder page and the page used with it are put on a screen. The first three
 * tests call the placement functions with plain rectangles, so screens and window frames can be
 * varied without opening a window. The last one opens the real pages through the fixture and
 * measures them, which ties the sizes assumed here to the sizes the forms have.
 */
#include "WindowsFixture.h"
#include "support/TestMain.h"

#include "screens/PagePlacement.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// The client sizes of the pages used together, in pixels at 96 dpi.
const QSize folderPage(452, 150);
// Beside the folder page this needs 452 + 556 = 1008 pixels, which leaves 16 for window frames on
// a screen 1024 wide.
const QSize equipmentFilesPage(556, 322);
const QSize reviewPage(422, 253);

} // namespace

class PlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void pagesUsedTogetherDoNotCoverEachOther_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("served");
        QTest::addColumn<bool>("sideBySide");

        const QMargins none;
        const QMargins light(1, 22, 1, 1); // a light window manager
        const QMargins thick(8, 31, 8, 8); // wide borders, a tall title bar
        const QRect small(0, 0, 1024, 768);
        const QRect taskbar(0, 0, 1024, 728); // a taskbar takes the bottom
        const QRect large(0, 0, 1920, 1080);
        const QRect second(1920, 0, 1280, 1024); // the right-hand screen of two
        for (const auto& [name, served] :
             {std::pair{"equipment files", equipmentFilesPage}, {"review", reviewPage}}) {
            const QByteArray prefix = QByteArray(name) + ", ";
            QTest::newRow(prefix + "1024x768, no frame") << small << none << served << true;
            QTest::newRow(prefix + "1024x768, light frame") << small << light << served << true;
            // The thick frame adds 16 to each width. The equipment files page then needs 468 + 572
            // = 1040 pixels and must be stacked, 189 + 361 = 550 high; the review page needs 468 +
            // 438 = 906 and still fits beside the folder page.
            QTest::newRow(prefix + "1024x768 with taskbar, thick frame")
                << taskbar << thick << served << (served == reviewPage);
            QTest::newRow(prefix + "1920x1080, thick frame") << large << thick << served << true;
            QTest::newRow(prefix + "second screen, light frame")
                << second << light << served << true;
        }
    }

    void pagesUsedTogetherDoNotCoverEachOther()
    {
        QFETCH(QRect, screen);
        QFETCH(QMargins, frame);
        QFETCH(QSize, served);
        QFETCH(bool, sideBySide);
        // Placement works on outer sizes, so the frame is added before the call and the returned
        // points are frame corners.
        const QSize folderFrame = folderPage.grownBy(frame);
        const QSize servedFrame = served.grownBy(frame);

        const auto [folderAt, servedAt] = placement::pair(folderFrame, servedFrame, screen);
        const QRect folder(folderAt, folderFrame);
        const QRect page(servedAt, servedFrame);
        QVERIFY(screen.contains(folder));
        QVERIFY(screen.contains(page));
        QVERIFY(!folder.intersects(page));
        // Equal tops mean side by side; a stacked pair has different tops.
        QCOMPARE(folder.top() == page.top(), sideBySide);

        // A page opened beside a folder page already on the screen.
        const std::optional<QPoint> beside = placement::beside(folder, servedFrame, screen);
        // A place is expected for the stacked row too. There the width is too small for both
        // pages, so the free place can only be above or below the folder page.
        QVERIFY(beside);
        QVERIFY(screen.contains(QRect(*beside, servedFrame)));
        QVERIFY(!folder.intersects(QRect(*beside, servedFrame)));
    }

    // At 144 dpi on 1024 x 768 with a taskbar the pair fits neither side by side nor stacked:
    // each page stays wholly on the screen all the same.
    void pairTooLargeForTheScreenKeepsEachPageOnIt()
    {
        const QRect screen(0, 0, 1024, 728);
        const QMargins frame(4, 24, 4, 4);
        // 144 dpi is 1.5 times 96. With frames the pages are 686 x 253 and 842 x 511: together
        // 1528 wide or 764 high, too much for 1024 x 728, though each fits alone. Overlap is
        // therefore not checked.
        const QSize folder = (folderPage * 1.5).grownBy(frame);
        const QSize served = (equipmentFilesPage * 1.5).grownBy(frame);
        const auto [folderAt, servedAt] = placement::pair(folder, served, screen);
        QVERIFY(screen.contains(QRect(folderAt, folder)));
        QVERIFY(screen.contains(QRect(servedAt, served)));
    }

    void noRoomBesideIsSaid()
    {
        const QRect screen(0, 0, 1024, 768);
        // Centred, the folder page leaves 286 pixels left and right and 309 above and below. The
        // other page is 556 x 322, so it misses the height by 13 pixels and no place is returned.
        const QRect centred(QPoint(286, 309), folderPage);
        QVERIFY(!placement::beside(centred, equipmentFilesPage, screen));
    }

    void openPagesStandApartOnTheScreen_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("visible");
        QTest::newRow("setup") << QStringList{"Form1 instructions", "Form3 setup",
                                              "Form4 equipment"}
                               << QStringList{"Form4", "Form5"};
        QTest::newRow("review") << QStringList{"Form1 review Bulge"}
                                << QStringList{"Form2", "Form4"};
        // The folder page serves both flows, so it must be placed afresh when its partner changes
        // from Form2 to Form5.
        QTest::newRow("review, then setup")
            << QStringList{"Form1 review Bulge", "Form2 back", "Form1 instructions", "Form3 setup",
                           "Form4 equipment"}
            << QStringList{"Form4", "Form5"};
    }

    void openPagesStandApartOnTheScreen()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, visible);
        WindowsFixture f([](GameFolderFixture& folder) {
            folder.writeListFile({"12", "Bulge", "", "", "", "", "", "", "", "", "", ""});
        });
        f.runAll(steps);
        QCOMPARE(f.visibleWindows(), visible);
        const QRect screen = placement::availableScreen(*f.form4);
        QList<QRect> frames;
        for (const QString& name : visible) {
            const QWidget* page = f.window(name);
            // frameGeometry() includes the title bar and borders, which size() leaves out.
            QVERIFY(screen.contains(page->frameGeometry()));
            frames.append(page->frameGeometry());
        }
        QVERIFY(!frames[0].intersects(frames[1]));
        // Each page keeps its own size.
        QCOMPARE(f.form4->size(), folderPage);
        QCOMPARE(f.form5->size(), equipmentFilesPage);
        // Form2 and Form5 are measured in each row, even where one of them is not visible.
        QCOMPARE(f.form2->size(), reviewPage);
    }
};

TAVRIN_REGISTER_TEST(PlacementTest)

#include "PlacementTest.moc"
