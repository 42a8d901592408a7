#include "support/TestMain.h"

#include "gamefolder/InstructionTexts.h"
#include "platform/qt/Looks.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace tavrin;

Q_DECLARE_METATYPE(tavrin::looks::Family)

class FontsTest : public QObject
{
    Q_OBJECT

private slots:
    void namedFaceFirstThenTheProgramsOwn_data()
    {
        QTest::addColumn<looks::Family>("family");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("bundled");
        QTest::addColumn<QString>("caption");
        QTest::newRow("blackletter") << looks::Family::LucidaBlackletter << "Lucida Blackletter"
                                     << "Jessen"
                                     << "Panzer General II";
        QTest::newRow("handwriting") << looks::Family::LucidaHandwriting << "Lucida Handwriting"
                                     << "Dancing Script"
                                     << "Loading Files.........";
        QTest::newRow("serif") << looks::Family::BookAntiqua << "Book Antiqua"
                               << "TeX Gyre Pagella" << instructionsText("\r\n");
    }

    void namedFaceFirstThenTheProgramsOwn()
    {
        QFETCH(looks::Family, family);
        QFETCH(QString, named);
        QFETCH(QString, bundled);
        QFETCH(QString, caption);
        QVERIFY(looks::addBundledFaces());
        const QFont font = looks::font(family, 12);
        QCOMPARE(font.families().first(), named);
        const QString expected = QFontDatabase::hasFamily(named) ? named : bundled;
        QCOMPARE(QFontInfo(font).family(), expected);

        // Every letter of the caption it is used for comes from that face.
        const QFontMetrics metrics(font);
        for (const QChar letter : caption) {
            if (!letter.isSpace())
                QVERIFY2(metrics.inFont(letter), qPrintable(QString(letter)));
        }
    }

    // Every glyph of a caption is drawn whole in the sizes the windows use, what lies below the
    // baseline too: under Wine the system's renderer left out the underscores of a path in the
    // equipment files page's summary (7.8 points, in a fallback for Georgia).
    void underscoresAreDrawn_data()
    {
        QTest::addColumn<qreal>("points");
        for (const qreal points : {7.8, 9.6, 10.2, 12.0})
            QTest::addRow("%.1f points", points) << points;
    }

    void underscoresAreDrawn()
    {
        QFETCH(qreal, points);
        const QFont font = looks::font(looks::Family::Georgia, points);
        const QFontMetrics metrics(font);
        QImage drawn(metrics.horizontalAdvance(QStringLiteral("a_b")) + 4, metrics.height() + 8,
                     QImage::Format_RGB32);
        drawn.fill(Qt::white);
        {
            QPainter painter(&drawn);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(2, 4 + metrics.ascent(), QStringLiteral("_"));
        }
        int inked = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                inked += qGray(drawn.pixel(x, y)) < 250;
        }
        QVERIFY2(inked > 0, qPrintable(QFontInfo(font).family()));
    }

    // The faces the program brings are for the captions that name their families; text in the
    // toolkit's own font (messages, the folder and file lists) never falls back on one of them.
    void toolkitsOwnFontIsNeverABroughtFace()
    {
        QVERIFY(looks::addBundledFaces());
        looks::font(looks::Family::LucidaBlackletter, 12);
        for (const char* widgetClass : {"QMessageBox", "QListWidget", "QLabel"}) {
            const QFont font = QApplication::font(widgetClass);
            const QFontInfo shown(font);
            QVERIFY2(!QStringList({"Jessen", "Dancing Script", "TeX Gyre Pagella"})
                          .contains(shown.family()),
                     qPrintable(shown.family()));
#ifdef Q_OS_WIN
            // A face asked for, not the first family the toolkit knows.
            const QStringList asked =
                font.families().isEmpty() ? QStringList{font.family()} : font.families();
            QVERIFY2(asked.contains(shown.family(), Qt::CaseInsensitive),
                     qPrintable(shown.family() + " for " + asked.join(", ")));
#endif
        }
    }
};

TAVRIN_REGISTER_TEST(FontsTest)

#include "FontsTest.moc"
