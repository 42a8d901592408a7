#include "support/TestMain.h"

#include "platform/qt/QtServices.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace tavrin;

// The messages shown before any window of the program exists: the answers to the command line
// and "already running". They must not come out in the first face the toolkit knows, which can
// be a blackletter one (under Wine "II" reads "33"). Only a process in which no window was made
// before shows the fault: the Windows round runs this class in a process of its own.
class EarlyMessageFontTest : public QObject
{
    Q_OBJECT

private slots:
    void messageBeforeAnyWindowIsInAPlainFace()
    {
        QString shown;
        QStringList asked;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            const QFont font = label ? label->font() : box->font();
            shown = QFontInfo(font).family();
            asked = font.families().isEmpty() ? QStringList{font.family()} : font.families();
            box->accept();
        });
        QtMessageBox().show(QStringLiteral("Panzer General II"));

        QVERIFY2(!shown.isEmpty(), "no message box was shown");
        QVERIFY2(!QStringList({"Jessen", "Dancing Script", "TeX Gyre Pagella"}).contains(shown),
                 qPrintable(shown));
#ifdef Q_OS_WIN
        // A face asked for, not the first family the toolkit knows.
        QVERIFY2(asked.contains(shown, Qt::CaseInsensitive),
                 qPrintable(shown + " for " + asked.join(", ")));
#else
        Q_UNUSED(asked);
#endif
    }
};

TAVRIN_REGISTER_TEST(EarlyMessageFontTest)
#include "EarlyMessageFontTest.moc"
