/*
 * Feeds raw text bytes to the functions that take a campaign's title, its description and one
 * numbered line out of a text file. A single data table serves both title and description, so each
 * row states the two results for the same bytes, and its column names must match those fetched in
 * the test. Numbered lines are tested apart because they count blank lines, which the title search
 * skips.
 */
#include "support/TestMain.h"

#include "gamefiles/GameFiles.h"

#include <QTest>

using namespace tavrin;

class CampaignTextTest : public QObject
{
    Q_OBJECT

private slots:
    void titleAndDescription_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::newRow("CR LF") << QByteArray("Solomons 1943\r\nBougainville.\r\nBuin, Buka.\r\n")
                               << "Solomons 1943"
                               << "Bougainville.\nBuin, Buka.";
        QTest::newRow("LF") << QByteArray("Adler\nOne\nTwo") << "Adler"
                            << "One\nTwo";
        QTest::newRow("lone CR") << QByteArray("Adler\rOne") << "Adler"
                                 << "One";
        QTest::newRow("title only") << QByteArray("Adler") << "Adler"
                                    << "";
        // Blank lines before the title, after it and at the end are dropped, while the one inside
        // the description stays.
        QTest::newRow("blank lines around the title")
            << QByteArray("\r\n   \r\n  Adler  \r\n\r\n\r\nOne\r\n\r\nTwo\r\n\r\n") << "Adler"
            << "One\n\nTwo";
        // Without a mark the bytes are read in a Windows code page, where 0x96 is an en dash.
        QTest::newRow("code page")
            << QByteArray("Kursk \x96 Zitadelle\r\nSchwere Abteilung 503")
            << QStringLiteral("Kursk \u2013 Zitadelle") << "Schwere Abteilung 503";
        QTest::newRow("UTF-8 after its mark") << QByteArray("\xEF\xBB\xBF\xC3\x84rmelkanal\nZwei")
                                              << QStringLiteral("\u00C4rmelkanal") << "Zwei";
        // Two mark bytes and nine two-byte characters make 20; without the length the array would
        // end at the first zero byte. The literal is split so that the A is not read as part of
        // the hex escape.
        QTest::newRow("UTF-16 after its mark") << QByteArray("\xFF\xFE"
                                                             "A\0d\0l\0e\0r\0\n\0O\0n\0e\0",
                                                             20)
                                               << "Adler"
                                               << "One";
        // The length 21 takes in the zero byte and the text after it, so there is something to cut
        // off.
        QTest::newRow("ends at a NUL") << QByteArray("Adler\r\nOne\0Two\r\nThree", 21) << "Adler"
                                       << "One";
        QTest::newRow("control characters and tabs")
            << QByteArray("Ad\x1Bler\x07\r\nOne\tTwo\x0C") << "Adler"
            << "One Two";
        QTest::newRow("empty") << QByteArray() << ""
                               << "";
        QTest::newRow("only blank lines") << QByteArray("\r\n \r\n\t\r\n") << ""
                                          << "";
    }

    void titleAndDescription()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, title);
        QFETCH(QString, description);
        QCOMPARE(campaignTitleFromText(text), title);
        QCOMPARE(campaignDescriptionFromText(text), description);
    }

    // A scenario's name is the line its .scn points at, blank lines counted.
    void linesOfAText()
    {
        const QByteArray text("Kursk\r\n\r\n  Prokhorovka \r\nOrel\nBelgorod");
        QCOMPARE(lineOfText(text, 0), QStringLiteral("Kursk"));
        QCOMPARE(lineOfText(text, 1), QString());
        QCOMPARE(lineOfText(text, 2), QStringLiteral("Prokhorovka"));
        QCOMPARE(lineOfText(text, 4), QStringLiteral("Belgorod"));
        QCOMPARE(lineOfText(text, 5), QString());
        QCOMPARE(lineOfText(QByteArray(), 0), QString());
    }
};

TAVRIN_REGISTER_TEST(CampaignTextTest)

#include "CampaignTextTest.moc"
