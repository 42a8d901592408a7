#include "WindowsFixture.h"
#include "support/TestMain.h"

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
};

TAVRIN_REGISTER_TEST(CaptionsFitTest)
#include "CaptionsFitTest.moc"
