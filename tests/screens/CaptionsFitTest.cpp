#include "WindowsFixture.h"
#include "support/ListFileItems.h"
#include "support/TestMain.h"

#include "screens/AboutCampaignPage.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// Where Georgia is missing and the condensed faces too (a fresh Linux system has DejaVu's core
// faces only), the windows set it in DejaVu Serif, the widest face they fall back on.
QFont widestFallback(QFont font)
{
    if (font.families().value(0) == QLatin1String("Georgia"))
        font.setFamilies({QStringLiteral("DejaVu Serif")});
    return font;
}

// The room a caption has: a label's contents; a button's inside its 2-pixel border, with a
// pixel to spare on either side so that the text does not touch it.
QSize room(const QWidget& control)
{
    if (qobject_cast<const QAbstractButton*>(&control))
        return control.size() - QSize(6, 4);
    return control.contentsRect().size();
}

// The widest line of a text in the font, as the control draws it.
int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

const QString longTitle =
    QStringLiteral("Operation Market Garden: the bridges at Arnhem and Nijmegen, September 1944");
const QString longFolder = QStringLiteral(
    "C:\\GOG Games\\Panzer General 2\\Campaigns\\Operation Market Garden 1944\\Equipment");

} // namespace

// Every fixed caption of every window fits in its control with the faces any system has, so
// that none is clipped. Captions the program fills as it runs (paths, the summary) and labels
// that shrink their text to fit are left out.
class CaptionsFitTest : public QObject
{
    Q_OBJECT

private slots:
    void fixedCaptionsFitWithTheWidestFallback()
    {
        if (QFontInfo(QFont(QStringLiteral("DejaVu Serif"))).family() != "DejaVu Serif")
            QSKIP("DejaVu Serif is not installed");
        WindowsFixture f;
        const HeldControls& held = f.holding.controls;
        const QList<const QObject*> filledByTheProgram{
            dynamic_cast<const QObject*>(held.folderPathLabel),
            dynamic_cast<const QObject*>(held.reviewFolderLabel),
            dynamic_cast<const QObject*>(held.setupSummary)};
        int checked = 0;
        QStringList clipped;
        for (QWidget* window : f.allWindows()) {
            QList<QWidget*> controls;
            for (QLabel* label : window->findChildren<QLabel*>()) {
                if (!label->wordWrap() && !filledByTheProgram.contains(label))
                    controls.append(label);
            }
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
                controls.append(button);
            for (QWidget* control : controls) {
                const auto* label = qobject_cast<QLabel*>(control);
                const QString caption =
                    label ? label->text() : static_cast<QAbstractButton*>(control)->text();
                if (caption.isEmpty())
                    continue;
                const QFontMetrics metrics(widestFallback(control->font()));
                const QSize needed(metrics.horizontalAdvance(caption), metrics.height());
                const QSize available = room(*control);
                const QString where = QStringLiteral("%1 %2 \"%3\": needs %4 x %5, has %6 x %7")
                                          .arg(window->objectName(), control->objectName(), caption)
                                          .arg(needed.width())
                                          .arg(needed.height())
                                          .arg(available.width())
                                          .arg(available.height());
                if (needed.width() > available.width() || needed.height() > available.height())
                    clipped.append(where);
                ++checked;
            }
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("\n"))));
        QVERIFY(checked >= 15); // the captions were found at all
    }

    // A folder or a title as long as a player's is shortened to fit its one line, never cut at
    // the edge; the caption still reads back whole, and a short one is shown as it is.
    void filledLabelsShortenWhatDoesNotFit_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("fits");
        const QString shortFolder = QStringLiteral("C:\\Games\\PG2\\Adler");
        for (const char* label : {"folder path", "review folder", "about title"}) {
            const QString caption =
                QLatin1String(label) == QLatin1String("about title") ? longTitle : longFolder;
            QTest::addRow("%s, long", label) << label << caption << false;
            QTest::addRow("%s, short", label) << label << shortFolder << true;
        }
    }

    void filledLabelsShortenWhatDoesNotFit()
    {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(bool, fits);
        WindowsFixture f;
        AboutCampaignPage about(f.form1);
        LabelWidget* shown = nullptr;
        if (label == QLatin1String("folder path")) {
            f.holding.controls.folderPathLabel->setCaption(caption);
            shown = f.c4.Label2;
        } else if (label == QLatin1String("review folder")) {
            f.holding.controls.reviewFolderLabel->setCaption(caption);
            shown = f.c2.Label1;
        } else {
            about.showFor(caption, QString());
            shown = control<LabelWidget>(&about, "Label1");
        }
        QCOMPARE(shown->caption(), caption);
        const QString drawn = shown->QLabel::text();
        QVERIFY2(shown->fontMetrics().horizontalAdvance(drawn) <= shown->contentsRect().width(),
                 qPrintable(drawn));
        if (fits)
            QCOMPARE(drawn, caption);
        else
            QVERIFY2(drawn.contains(QChar(0x2026)), qPrintable(drawn)); // an ellipsis
    }

    // A file's path without a space in it is broken across lines where it is wider than the
    // equipment files page's summary, not cut off at its edge.
    void summaryBreaksAPathWiderThanItself()
    {
        WindowsFixture f;
        SummaryLabel& summary = *f.c5.Label2;
        const QString path = QStringLiteral(
            "Z:\\home\\player\\.wine\\drive_c\\GOG_Games\\Panzer_General_2\\Campaigns\\"
            "Operation_Market_Garden_1944\\Equip97.eqp");
        summary.setCaption(path + QStringLiteral("\r\n"));
        QVERIFY(summary.fontMetrics().horizontalAdvance(path) > summary.contentsRect().width());
        QCOMPARE(summary.caption(), path + QStringLiteral("\r\n"));

        const QImage drawn = summary.grab().toImage();
        const QColor back = drawn.pixelColor(drawn.width() - 1, drawn.height() - 1);
        int top = drawn.height(), bottom = -1, right = -1;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (drawn.pixelColor(x, y) != back) {
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                    right = qMax(right, x);
                }
            }
        }
        const qreal ratio = drawn.devicePixelRatio();
        QVERIFY2(bottom - top > 1.5 * summary.fontMetrics().lineSpacing() * ratio,
                 "the path is on one line");
        QVERIFY2(right < drawn.width() - 1, "the text runs into the summary's edge");
    }

    // The review page's title box shows a long title from its start, not its last few words.
    void reviewShowsALongTitleFromItsStart()
    {
        WindowsFixture f([](GameFolderFixture& folder) {
            folder.writeListFile(listFileItems({{longTitle, {}}}));
        });
        f.run(QStringLiteral("Form1 review ") + longTitle);
        LineTextBox& box = *f.c2.Text1;
        QCOMPARE(box.text(), longTitle);
        QVERIFY(box.fontMetrics().horizontalAdvance(longTitle) > box.width());
        QCOMPARE(box.cursorPosition(), 0);
    }

    void startButtonShortensALongTitle()
    {
        WindowsFixture f([](GameFolderFixture& folder) {
            folder.writeListFile(listFileItems({{longTitle, {}}, {QStringLiteral("Adler"), {}}}));
        });
        for (const QString& title : {longTitle, QStringLiteral("Adler")}) {
            clickEntry(f.c1.List1, title);
            const QString caption = f.c1.Command1->caption();
            QVERIFY(caption.endsWith(QStringLiteral("\r\n") + title));
            const QString drawn = f.c1.Command1->text();
            QVERIFY2(widestLine(f.c1.Command1->fontMetrics(), drawn) <=
                         room(*f.c1.Command1).width(),
                     qPrintable(drawn));
            QCOMPARE(drawn.endsWith(title), title != longTitle);
        }
    }
};

TAVRIN_REGISTER_TEST(CaptionsFitTest)
#include "CaptionsFitTest.moc"
