/*
 * Compares the program's windows, as they are when first made, with a table of what each should
 * look like. The table gives measures in twips, and pixels() turns them into the pixels that the
 * widgets report. One test runs once for each window in the table and checks the window, then its
 * controls row by row, and last the order in which Tab walks through them. The other goes through
 * the buttons of all the windows and looks at the pixels they paint. Both get their windows by
 * name from a fresh AllWindows, so the names in the table must match those the fixture and the
 * controls use.
 */
#include "WindowsFixture.h"
#include "support/TestMain.h"

#include "platform/system/ToolkitSetup.h"
#include "screens/frmSplash.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <cmath>
#include <optional>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// One control as the window's table gives it. Measures in twips; an empty family means the
// toolkit's font, an invalid colour the toolkit's back colour; tab -1 means no tab stop.
struct ControlRow
{
    // The object name: it finds the control in its window and later finds the row again when the
    // tab stops are sorted.
    const char* name;
    std::optional<QString> caption; // none where the caption is not fixed
    int left, top, width, height;   // width and height 0 where the control sizes itself
    const char* family;
    // Compared to a tenth of a point, so 10.2 is checked as 102. Not used where family is null.
    qreal points;
    bool bold;
    QColor back;
    QString tooltip;
    // Only the order of these numbers counts, so a window's numbers may have gaps.
    int tab;
    // Where the named face is missing and the fallback sets the text wider, the label's font is
    // made smaller until the whole text fits.
    bool shrinksToFit = false;
};

struct WindowTable
{
    // Used to look up the window and also as the name of its row in the test's output.
    const char* name;
    QString caption;
    int width, height; // client size in twips
    // False for windows of the tool or splash kind, which get no taskbar entry of their own.
    bool inTaskbar;
    QList<ControlRow> controls;
};

// Left without a value on purpose: a default QColor is invalid, and that is what marks a control
// that must not have a colour of its own.
const QColor toolkit;
const QColor green(0, 128, 0);
const QColor darkRed(192, 0, 0);
const QColor red(255, 0, 0);
const QColor orange(255, 128, 0);
// It is a valid colour, so the row is not taken for a toolkit one, and the test then leaves it out
// by comparing with this very value.
const QColor systemColour(1, 2, 3); // a system colour of the platform: not compared

// At 96 dots per inch a pixel is 15 twips. The result is rounded to the nearest pixel, not cut: a
// width of 5784 twips is 385.6 and gives 386, and a height of 852 is 56.8 and gives 57.
int pixels(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

const QList<WindowTable>& tables()
{
    // Built once, on the first call, and kept until the program ends, so references to its entries
    // stay valid and an index means the same window in the data function and in the test.
    static const QList<WindowTable> all{
        {"Form1",
         "Tavrin",
         5784,
         5532,
         true,
         {
             {"List1", {}, 480, 960, 4812, 2640, "Georgia", 9.6, true, toolkit, "", 0},
             {"Command1", "Start Panzer General II", 120, 3840, 5532, 852, "Georgia", 12, true,
              green, "", 1},
             {"Command2", "Press for instructions to add a campaign", 120, 240, 5532, 492,
              "Georgia", 10.2, true, green, "", 2},
             {"Command3", "Exit", 3240, 4920, 2412, 492, "Georgia", 10.8, true, darkRed, "", 3},
             {"Command4", "Review", 120, 4920, 2412, 492, "Georgia", 10.8, true, orange, "", 4},
         }},
        {"Form3",
         "Panzer General II",
         5580,
         6540,
         false,
         {
             {"Label1", "Adding a Campaign", 120, 120, 2892, 372, "Georgia", 13.8, false, toolkit,
              "", -1},
             {"Text1", {}, 120, 600, 5292, 5412, "Book Antiqua", 7.8, false, toolkit, "", 1},
             {"Command1", "Setup Campaign", 2880, 6120, 2532, 372, "Georgia", 13.8, false, green,
              "", 2},
             {"Command2", "Back", 120, 6120, 972, 372, "Georgia", 13.8, false, red, "", 3},
         }},
        {"Form4",
         "Panzer General II  (Registering Equipment and other files with Tavrin.txt)",
         6780,
         2244,
         false,
         {
             {"Label1", "Folder path:-", 120, 0, 1440, 252, "Georgia", 10.2, false, toolkit, "",
              -1},
             {"Label2", "", 1560, 0, 5172, 252, "Georgia", 10.2, false, toolkit, "", -1},
             {"Dir1",
              {},
              120,
              360,
              3852,
              1584,
              nullptr,
              0,
              false,
              toolkit,
              "Select the Game Folder in which the game resides",
              0},
             {"Command2", "Equipment files", 4080, 360, 2292, 372, "Georgia", 12, false, green, "",
              2},
             {"Command1", "Back", 4080, 1560, 2292, 372, "Georgia", 13.8, false, darkRed, "", 1},
         }},
        {"Form5",
         "Panzer General II Equipment files",
         8340,
         4836,
         false,
         {
             {"Label1", "Please double click on each file you wish to register with the Tavrin.",
              360, 120, 3372, 492, "Georgia", 10.2, false, toolkit, "", -1, true},
             {"File1",
              {},
              480,
              600,
              3132,
              2760,
              nullptr,
              0,
              false,
              toolkit,
              "Click on the files you wish to register",
              2},
             {"Label3", "Campaign Title:-", 5040, 120, 1872, 252, "Georgia", 10.2, false, toolkit,
              "", -1},
             {"Text1", "", 3960, 360, 4212, 852, "Georgia", 12, false, toolkit,
              "Enter name of campaign as you would like it to appear in the selection list", 4},
             {"Label4", "Campaign/scenario files assembled.", 3960, 1440, 4212, 252, "Georgia",
              10.2, false, toolkit, "", -1},
             {"Label2", "", 4080, 1800, 4092, 2772, "Georgia", 7.8, false, toolkit,
              "List of files to be registered to this campaign/scenario", -1},
             {"Command3", "Assemble files", 480, 3480, 3132, 372, "Georgia", 12, false, green,
              "List files from the above selection in one group", 7},
             {"Command2", "Register files", 480, 3960, 3132, 372, "Georgia", 12, false, orange,
              "Do this only after assembling all the files for this campaign/scenario. ", 8},
             {"Command1", "Back", 480, 4440, 3132, 372, "Georgia", 12, false, darkRed, "", 0},
         }},
        {"Form2",
         "Panzer General II         Campaign review page",
         6324,
         3792,
         true,
         {
             {"Label1", "", 840, 120, 4692, 372, "Georgia", 10.2, false, toolkit, "", -1},
             {"File1",
              {},
              240,
              600,
              2772,
              2376,
              nullptr,
              0,
              false,
              toolkit,
              "Select files for inclusion in this campaign/scenario",
              1},
             {"List1",
              {},
              3240,
              600,
              2772,
              2352,
              nullptr,
              0,
              false,
              toolkit,
              "Lists all files included in this campaign/scenario double click to remove one",
              0},
             {"Text1", "", 1200, 3240, 3972, 492, "Georgia", 12, false, toolkit,
              "Enter new name for campaign/scenario double clic to set it", 3},
             {"Command1", "Back", 120, 3240, 972, 492, "Georgia", 12, true, darkRed, "", 4},
         }},
        {"frmSplash",
         "",
         7428,
         4152,
         false,
         {
             {"Frame1", {}, 0, 0, 7416, 4152, nullptr, 0, false, systemColour, "", -1},
             {"Label1", "", 2280, 2760, 4932, 492, "Lucida Handwriting", 13.8, false, toolkit, "",
              -1},
             {"imgLogo", {}, 120, 1440, 1812, 2388, nullptr, 0, false, toolkit, "", -1},
             {"lblProductName", "Panzer General II", 840, 240, 0, 0, "Lucida Blackletter", 31.8,
              true, toolkit, "", -1},
         }},
    };
    return all;
}

// Reads a control's text by its widget type. A control of another type gives no value, which fails
// against a row that has a caption, even an empty one.
std::optional<QString> captionOf(const QWidget* control)
{
    // A button is asked for its caption and not its text, because the text it draws may be a
    // shortened form of the caption.
    if (const auto* button = qobject_cast<const ButtonWidget*>(control))
        return button->caption();
    // For a label this is the text it draws, so a fixed caption that had been shortened would not
    // match its row.
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* line = qobject_cast<const QLineEdit*>(control))
        return line->text();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(control))
        return text->toPlainText();
    return std::nullopt;
}

// Adds up the differences in red, green and blue and includes the limit itself. With 60, the grey
// (240, 240, 240) is near white, since 3 x 15 is 45, but (230, 230, 230) is not, since 3 x 25 is
// 75.
bool near(QColor a, QColor b, int within)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <=
           within;
}

// The program's windows as they are when first made, the splash included.
struct AllWindows : WindowsFixture
{
    QWidget* window(const QString& name)
    {
        // The splash is made by this struct, so its name is answered here and other names go to
        // the base.
        if (name == QLatin1String("frmSplash"))
            return splash;
        return WindowsFixture::window(name);
    }
    // The base is constructed before this initialiser runs, so the holding and flows passed in
    // already exist.
    frmSplash* splash = new frmSplash(holding, windows.flows, {3600000, 3600000});
    // The body of this destructor runs before the base is destroyed, so the splash goes while what
    // it was given is still there.
    ~AllWindows() { delete splash; }
};

} // namespace

class ControlTablesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyControlIsAsItsTableGives_data()
    {
        QTest::addColumn<int>("table");
        // Passes the index and not the table itself, which saves registering WindowTable as a type
        // that Qt Test can store.
        for (int i = 0; i < tables().size(); ++i)
            QTest::newRow(tables()[i].name) << i;
    }

    void everyControlIsAsItsTableGives()
    {
        QFETCH(int, table);
        const WindowTable& expected = tables()[table];
        AllWindows f;
        QWidget* window = f.window(QLatin1String(expected.name));
        // Stops here if the name is unknown, since the lines below use the pointer.
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), expected.caption);
        QCOMPARE(window->size(), QSize(pixels(expected.width), pixels(expected.height)));
        QCOMPARE(window->minimumSize(), window->maximumSize()); // fixed size
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Under Wine the pages are plain windows, which a window manager gives the keyboard to.
        if (!runsUnderWine())
            QCOMPARE(flags.testFlag(Qt::Tool) || flags.testFlag(Qt::SplashScreen),
                     !expected.inTaskbar);

        QList<QWidget*> tabStops; // in their tab order
        for (const ControlRow& row : expected.controls) {
            const QByteArray where = QByteArray(expected.name) + "." + row.name;
            auto* c = control<QWidget>(window, row.name);
            // Rows with {} are skipped here, while rows with "" demand that the control starts out
            // empty.
            if (row.caption)
                QCOMPARE(captionOf(c), row.caption);
            // The geometry is relative to the control's parent, and so are the table's left and
            // top.
            const QRect at = c->geometry();
            QCOMPARE(at.topLeft(), QPoint(pixels(row.left), pixels(row.top)));
            // For lblProductName only the position is checked, 840 and 240 twips giving (56, 16),
            // because its size depends on the font.
            if (row.width > 0)
                QCOMPARE(at.size(), QSize(pixels(row.width), pixels(row.height)));
            if (row.family) {
                QVERIFY2(!c->font().families().isEmpty(), where);
                QCOMPARE(c->font().families().first(), QString::fromLatin1(row.family));
                // The font's own family list tells what was asked for, and QFontInfo tells which
                // face the system really uses. A smaller size passes only for a row that may
                // shrink and only when the named face is missing; otherwise the size must match.
                const bool named = QFontInfo(c->font()).family() == QLatin1String(row.family);
                if (row.shrinksToFit && !named)
                    QVERIFY2(c->font().pointSizeF() <= row.points, where);
                else
                    QCOMPARE(qRound(c->font().pointSizeF() * 10), qRound(row.points * 10));
                QCOMPARE(c->font().bold(), row.bold);
            } else {
                // With no family in the table, the control must never have been given a font, so
                // that it follows the toolkit's.
                QVERIFY2(!c->testAttribute(Qt::WA_SetFont), where);
            }
            if (!row.back.isValid()) {
                // Either a style sheet or a palette could change the colour, so both must be
                // untouched.
                QVERIFY2(c->styleSheet().isEmpty() && !c->testAttribute(Qt::WA_SetPalette), where);
            } else if (row.back != systemColour) {
                // Painted in its back colour: most of the face is that colour, whatever frame
                // the style draws around it.
                const QImage face = c->grab().toImage();
                qsizetype painted = 0;
                for (int y = 0; y < face.height(); ++y)
                    for (int x = 0; x < face.width(); ++x)
                        painted += QColor(face.pixel(x, y)) == row.back;
                // More than half of the pixels must have exactly this colour. Form1's Command1 is
                // 369 x 57 pixels, 21033 in all at a pixel ratio of 1, so 10517 are enough. The
                // caption and the frame make up the rest.
                QVERIFY2(painted * 2 > qsizetype(face.width()) * face.height(), where);
            }
            QCOMPARE(c->toolTip(), row.tooltip);
            // isVisible() would be false for any control in a window that is not shown. isHidden()
            // is true only for a control that was itself hidden.
            QVERIFY2(!c->isHidden(), where);
            if (row.tab >= 0) {
                QVERIFY2(c->focusPolicy() & Qt::TabFocus, where);
                tabStops.append(c);
            }
        }
        // Puts the stops, gathered in table order, into the order of their tab numbers. For Form5
        // that is Command1 (0), File1 (2), Text1 (4), Command3 (7) and Command2 (8).
        std::stable_sort(tabStops.begin(), tabStops.end(), [&](QWidget* a, QWidget* b) {
            const auto tabOf = [&](QWidget* w) {
                for (const ControlRow& row : expected.controls) {
                    if (w->objectName() == QLatin1String(row.name))
                        return row.tab;
                }
                return -1;
            };
            return tabOf(a) < tabOf(b);
        });
        // The splash has no tab stops, and first() below must not be called on an empty list.
        if (tabStops.isEmpty())
            return;
        // The focus chain is a ring through the window's widgets, so the walk starts at the lowest
        // tab number and ends when it comes round to it again. Widgets that are not tab stops in
        // the table are passed over.
        QList<QWidget*> walked{tabStops.first()};
        for (QWidget* next = tabStops.first()->nextInFocusChain(); next != tabStops.first();
             next = next->nextInFocusChain()) {
            if (tabStops.contains(next))
                walked.append(next);
        }
        // Equal lists mean that each stop was met once and in the right order.
        QCOMPARE(walked, tabStops);
    }

    void buttonCaptionsTakeTheToolkitsTextColour()
    {
        AllWindows f;
        int buttons = 0;
        for (const WindowTable& table : tables()) {
            QWidget* window = f.window(QLatin1String(table.name));
            for (auto* button : window->findChildren<ButtonWidget*>()) {
                const QColor text = button->palette().color(QPalette::ButtonText);
                // The palette the application gives to this kind of widget is the reference, so
                // the test holds for light and dark themes alike.
                QCOMPARE(text, QApplication::palette(button).color(QPalette::ButtonText));
                const QImage face = button->grab().toImage();
                bool captionInTextColour = false;
                for (int y = 0; y < face.height(); ++y) {
                    for (int x = 0; x < face.width(); ++x) {
                        const QColor pixel = face.pixelColor(x, y);
                        // White pixels count as a wrongly coloured caption, unless the theme's own
                        // text colour is itself close to white.
                        QVERIFY2(!near(pixel, Qt::white, 60) || near(text, Qt::white, 60),
                                 qPrintable(button->caption()));
                        // One close pixel is enough. The margin of 60 is there because smoothed
                        // letter edges blend the text colour with the background.
                        captionInTextColour = captionInTextColour || near(pixel, text, 60);
                    }
                }
                QVERIFY2(captionInTextColour, qPrintable(button->caption()));
                ++buttons;
            }
        }
        // Four buttons on Form1, two each on Form3 and Form4, three on Form5, one on Form2 and
        // none on the splash. Without this count the loops would pass even if they found no
        // button. A button added to a window changes this number as well as the table.
        QCOMPARE(buttons, 12);
    }
};

TAVRIN_REGISTER_TEST(ControlTablesTest)

#include "ControlTablesTest.moc"
