#include "support/TestMain.h"

#include "download/RemoveCampaign.h"
#include "holding/Texts.h"
#include "platform/qt/Looks.h"
#include "screens/DownloadPages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace tavrin;

namespace {

// Wine's own Tahoma, the face the Windows program's messages have under Wine; empty where the
// system has no copy of it.
QString wineTahoma()
{
    static const QString family = [] {
        const QString file = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
        const int id = QFile::exists(file) ? QFontDatabase::addApplicationFont(file) : -1;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.constFirst();
    }();
    return family;
}

CampaignRemoval fromDownload(const QString& folder, qsizetype files)
{
    CampaignRemoval removal;
    removal.nameSlot = 2;
    removal.title = QStringLiteral("Operation Market Garden, Arnhem, September 1944");
    removal.fromDownload = true;
    removal.folder = folder;
    for (qsizetype i = 0; i < files; ++i)
        removal.removable.append(QStringLiteral("SCENARIO\\File%1.scn").arg(i));
    return removal;
}

// Every text of the window shown whole: each label as tall as its wrapped lines and as wide as
// its longest word, each button as large as its text.
QString firstCutText(const QWidget& window)
{
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible())
            continue;
        const bool cut = label->wordWrap()
                             ? label->height() < label->heightForWidth(label->width()) ||
                                   label->width() < label->minimumSizeHint().width()
                             : label->width() < label->sizeHint().width();
        if (cut)
            return label->text();
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && (button->width() < button->sizeHint().width() ||
                                    button->height() < button->sizeHint().height()))
            return button->text();
    }
    return {};
}

} // namespace

class RemovalQuestionTest : public QObject
{
    Q_OBJECT

private slots:
    // The toolkit's fonts as the program leaves them (plain where the system lacks a face).
    void initTestCase() { looks::addBundledFaces(); }

    void isLaidOutWholeInTheFontsItMeets_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<CampaignRemoval>("removal");
        // A message box cut the option's text at the screen's width: a folder in a Wine
        // prefix, named after a long title, made it that long.
        const QString gameFolder =
            QDir::homePath() +
            QStringLiteral("/.wine/drive_c/GOG Games/Panzer General II Anthologie Sammlerausgabe");
        const CampaignRemoval usual = fromDownload(
            gameFolder + QStringLiteral("/Campaigns/Operation Market Garden, Arnhem, September "
                                        "1944 (2)"),
            23);
        const CampaignRemoval deep = fromDownload(
            QStringLiteral("C:/Spiele/PanzerGeneralII_Anthologie_Sammlerausgabe_v2/Campaigns/"
                           "Market_Garden_Arnhem_September_1944_v3"),
            1);
        CampaignRemoval byHand = usual;
        byHand.fromDownload = false;
        for (const auto& [font, size] :
             {std::pair{QString(), 0}, {wineTahoma(), 8}, {wineTahoma(), 11}}) {
            if (size > 0 && font.isEmpty())
                continue; // no Wine fonts here: the Windows round tries them under Wine
            const QByteArray name =
                (font.isEmpty() ? QString("toolkit's font") : font + " " + QString::number(size))
                    .toUtf8();
            QTest::newRow(name + ", from a download") << font << size << usual;
            QTest::newRow(name + ", a long folder") << font << size << deep;
            QTest::newRow(name + ", by hand") << font << size << byHand;
        }
    }

    void isLaidOutWholeInTheFontsItMeets()
    {
        QFETCH(QString, family);
        QFETCH(int, pointSize);
        QFETCH(CampaignRemoval, removal);
        const QFont before = QApplication::font();
        if (!family.isEmpty())
            QApplication::setFont(QFont(family, pointSize));
        {
            RemovalQuestion question(nullptr, removal);
            question.show();
            QVERIFY(QTest::qWaitForWindowExposed(&question));
            const QString cut = firstCutText(question);
            if (!qEnvironmentVariableIsEmpty("TAVRIN_SCREENSHOTS"))
                question.grab().save(qEnvironmentVariable("TAVRIN_SCREENSHOTS") + "/" +
                                     QTest::currentDataTag() + ".png");
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
            // Whole on the screen, wherever the window manager puts it.
            const QSize available = question.screen()->availableGeometry().size();
            QVERIFY(question.frameGeometry().width() <= available.width() &&
                    question.frameGeometry().height() <= available.height());
            QCOMPARE(question.filesBox() != nullptr, removal.fromDownload);
        }
        QApplication::setFont(before);
    }

    void aClickOnTheOptionsTextTicksItsBoxAndNoIsTheDefault()
    {
        RemovalQuestion question(nullptr, fromDownload(QStringLiteral("C:/PG2/Campaigns/A"), 2));
        question.show();
        QVERIFY(QTest::qWaitForWindowExposed(&question));
        QLabel* option = nullptr;
        for (QLabel* label : question.findChildren<QLabel*>()) {
            // The text as it reads: the folder's wrapping points are not seen.
            if (label->text().remove(QChar(0x200B)) ==
                Texts::removeFilesOption(QDir::toNativeSeparators("C:/PG2/Campaigns/A"), 2))
                option = label;
        }
        QVERIFY(option);
        QTest::mouseClick(option, Qt::LeftButton);
        QVERIFY(question.filesBox()->isChecked());
        QTest::mouseClick(option, Qt::LeftButton);
        QVERIFY(!question.filesBox()->isChecked());

        QTest::keyClick(&question, Qt::Key_Return); // the default button
        QCOMPARE(question.result(), int(QDialog::Rejected));
    }
};

TAVRIN_REGISTER_TEST(RemovalQuestionTest)
#include "RemovalQuestionTest.moc"
