/*
 * Checks how readCampaignFile turns the bytes of a campaign file into a CampaignFile, and which
 * bytes it refuses with nullopt. The tests build a well-formed file in memory with
 * makeCampaignFile; those on damage then overwrite single names or the count through putRawName
 * and putWord, at offsets from gameFileLayout. One bad field that counts makes the whole file
 * unreadable, so the tests on damage mostly compare has_value with what the row expects. Each test
 * builds its own bytes, so none depends on another having run.
 */
#include "support/GameFileBuilder.h"
#include "support/TestMain.h"

#include "gamefiles/GameFiles.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::test;
using namespace tavrin::test::gameFileLayout;

// Lets QTest's data table store the optional as a column and QFETCH take it out again. It has to
// stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(std::optional<QString>)

class CampaignFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Writes a filled structure to bytes, reads it back and compares field by field.
    void readsEveryField()
    {
        CampaignFile written;
        // The count comes back as 3 although only two steps are returned: it is the number stored
        // in the file, not the number of used records.
        written.scenarioCount = 3;
        written.prestige = 1200;
        written.videos = {QStringLiteral("WIN.SMK"), QStringLiteral("lost.smk")};
        written.campaignText = QStringLiteral("BCAMP");
        // The names mix upper and lower case and come with and without an ending, and must come
        // back as written. The empty outcome text in the last step must keep its place between its
        // neighbours. The prestige of 65535 is the highest a 16-bit word holds; read as signed it
        // would be -1.
        written.steps = {
            {QStringLiteral("BCAMP01.SCN"),
             QStringLiteral("b01info"),
             {QStringLiteral("b01endbv"), QStringLiteral("b01endv"), QStringLiteral("b01endtv"),
              QStringLiteral("b01lost")},
             500},
            // An unused record between two used ones: its other names are not read.
            {QString(), QStringLiteral("stray"), {}, 7},
            {QStringLiteral("bcamp02.scn"),
             QStringLiteral("B02INFO.TXT"),
             {QStringLiteral("B02ENDBV"), QString(), QStringLiteral("B02ENDTV"),
              QStringLiteral("B02LOST")},
             65535},
        };

        const std::optional<CampaignFile> read = readCampaignFile(makeCampaignFile(written));
        QVERIFY(read);
        QCOMPARE(read->scenarioCount, 3);
        QCOMPARE(read->prestige, 1200);
        QCOMPARE(read->videos, written.videos);
        QCOMPARE(read->campaignText, QStringLiteral("BCAMP"));
        QCOMPARE(read->steps.size(), 2);
        // The unused record is dropped, so the step read at index 1 belongs to the one written at
        // index 2.
        for (const auto& [readStep, writtenStep] :
             {std::pair{read->steps[0], written.steps[0]}, {read->steps[1], written.steps[2]}}) {
            QCOMPARE(readStep.scenario, writtenStep.scenario);
            QCOMPARE(readStep.introText, writtenStep.introText);
            QCOMPARE(readStep.outcomeTexts, writtenStep.outcomeTexts);
            QCOMPARE(readStep.prestige, writtenStep.prestige);
        }
    }

    // The last of the 50 records and the campaign's text after it are read, and their neighbours'
    // bytes are not taken into them.
    void readsTheLastRecord()
    {
        QList<CampaignStep> steps(campaignRecordCount);
        for (qsizetype i = 0; i < steps.size(); ++i) {
            steps[i].scenario = QStringLiteral("S%1.scn").arg(i + 1);
            // A name of full width has no NUL after it, so only the field's width ends the
            // reading. The L here and the T in the campaign's text show which field a stray byte
            // came from.
            steps[i].outcomeTexts[3] = QString(nameWidth, QLatin1Char('L'));
        }
        QByteArray file = makeCampaignFile(steps, QString(nameWidth, QLatin1Char('T')));

        const std::optional<CampaignFile> read = readCampaignFile(file);
        QVERIFY(read);
        QCOMPARE(read->scenarioCount, 50);
        QCOMPARE(read->steps.size(), 50);
        QCOMPARE(read->steps.last().scenario, QStringLiteral("S50.scn"));
        QCOMPARE(read->steps.last().outcomeTexts[3], QString(nameWidth, QLatin1Char('L')));
        QCOMPARE(read->campaignText, QString(nameWidth, QLatin1Char('T')));
    }

    // How a 20-byte name field reads: nullopt where it does not fit.
    void nameFields_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<std::optional<QString>>("name");
        const auto name = [](const QString& text) { return std::optional<QString>(text); };
        QTest::newRow("NUL-padded") << QByteArray("DAK1.SCN") << name("DAK1.SCN");
        QTest::newRow("trailing spaces") << QByteArray("dak1.scn   ") << name("dak1.scn");
        QTest::newRow("leading space kept") << QByteArray(" dak1.scn") << name(" dak1.scn");
        // Twenty bytes fill the field, so no NUL follows and none may be required.
        QTest::newRow("all twenty bytes")
            << QByteArray("ABCDEFGHIJKLMNOPQRST") << name("ABCDEFGHIJKLMNOPQRST");
        // Byte C4 is a capital A with diaeresis in Windows-1252, where byte 81, used in a later
        // row, has no character.
        QTest::newRow("code page")
            << QByteArray("\xC4rmel.scn") << name(QStringLiteral("\u00C4rmel.scn"));
        // The length is given because the literal would otherwise end at its first NUL: 8 bytes of
        // name, the NUL, two control bytes and xyz make 14. The same control byte before the NUL
        // makes the field unfit, as the next row shows.
        QTest::newRow("bytes after the NUL are not read")
            << QByteArray("dak1.scn\0\x01\x02xyz", 14) << name("dak1.scn");
        QTest::newRow("control byte") << QByteArray("dak1\x01.scn") << std::optional<QString>();
        QTest::newRow("tab") << QByteArray("dak1\t.scn") << std::optional<QString>();
        QTest::newRow("a byte without a character")
            << QByteArray("dak\x81.scn") << std::optional<QString>();
        QTest::newRow("delete") << QByteArray("dak1\x7F") << std::optional<QString>();
        // A separator or a drive would make the name a path into another folder, so these are
        // refused, as are the characters below that Windows allows in no file name.
        QTest::newRow("backslash") << QByteArray("..\\Tavrin.txt") << std::optional<QString>();
        QTest::newRow("slash") << QByteArray("../x.scn") << std::optional<QString>();
        QTest::newRow("drive") << QByteArray("C:x.scn") << std::optional<QString>();
        for (const char reserved : {'*', '?', '"', '<', '>', '|'})
            QTest::addRow("reserved %c", reserved)
                << (QByteArray("a") + reserved) << std::optional<QString>();
    }

    void nameFields()
    {
        QFETCH(QByteArray, field);
        QFETCH(std::optional<QString>, name);
        QByteArray file = makeCampaignFile(campaignSteps({QStringLiteral("first.scn")}));
        // The field replaces the only used scenario, so a name that fits must come back as the
        // single step. The old name, first.scn, is longer than DAK1.SCN, so its last letter would
        // show if it were left in the field.
        putRawName(file, campaignRecord(0) + recordScenario, field);

        const std::optional<CampaignFile> read = readCampaignFile(file);
        QCOMPARE(read.has_value(), name.has_value());
        // Where no name is expected, read is empty and must not be dereferenced; the comparison
        // above has already ended the test if the two disagree.
        if (name) {
            QCOMPARE(read->steps.size(), 1);
            QCOMPARE(read->steps[0].scenario, *name);
        }
    }

    // Each name field is checked, at its own place; an unused record's are not.
    void damagedNameField_data()
    {
        QTest::addColumn<qsizetype>("offset");
        QTest::addColumn<bool>("fits");
        QTest::newRow("won video") << campaignVideoOffsets[0] << false;
        QTest::newRow("lost video") << campaignVideoOffsets[1] << false;
        QTest::newRow("campaign text") << campaignTextOffset << false;
        // The test's file has two steps, in records 0 and 1, so record 1 is in use while 2 and 49
        // are not.
        QTest::newRow("scenario") << campaignRecord(1) + recordScenario << false;
        QTest::newRow("intro") << campaignRecord(1) + recordIntro << false;
        for (int i = 0; i < 4; ++i)
            QTest::addRow("outcome %d", i) << campaignRecord(1) + recordOutcomes[i] << false;
        QTest::newRow("intro of an unused record") << campaignRecord(2) + recordIntro << true;
        QTest::newRow("outcome of an unused record")
            << campaignRecord(49) + recordOutcomes[3] << true;
        // The scenario name decides whether a record is used, so it is checked in every record,
        // unlike the names beside it.
        QTest::newRow("scenario of an unused record")
            << campaignRecord(49) + recordScenario << false;
    }

    void damagedNameField()
    {
        QFETCH(qsizetype, offset);
        QFETCH(bool, fits);
        QByteArray file =
            makeCampaignFile(campaignSteps({QStringLiteral("a.scn"), QStringLiteral("b.scn")}));
        // The file must read before the damage, otherwise a refusal afterwards would prove
        // nothing.
        QVERIFY(readCampaignFile(file));
        putRawName(file, offset, "bad\x05name");
        QCOMPARE(readCampaignFile(file).has_value(), fits);
    }

    void sizeAndCount_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("fits");
        const QByteArray file = makeCampaignFile(campaignSteps({QStringLiteral("a.scn")}));
        QTest::newRow("as laid out") << file << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("header only") << file.first(campaignRecordsOffset) << false;
        QTest::newRow("without the campaign text") << file.first(campaignTextOffset) << false;
        // Only the exact length fits: one byte less or more is refused, even when the extra byte
        // is a NUL.
        QTest::newRow("one byte short") << file.chopped(1) << false;
        QTest::newRow("one byte long") << file + '\0' << false;
        QTest::newRow("twice as long") << file + file << false;
        QByteArray fifty = file;
        // The count is the word at offset 0. A count of 50 fits although only one record is used,
        // so it is held against the number of records, not against the steps found.
        putWord(fifty, 0, 50);
        QTest::newRow("count of 50") << fifty << true;
        QByteArray fiftyOne = file;
        putWord(fiftyOne, 0, 51);
        QTest::newRow("count of 51") << fiftyOne << false;
        QByteArray huge = file;
        // Taken as a signed word this would be -1 and pass a check that looks only for counts
        // above 50.
        putWord(huge, 0, 0xFFFF);
        QTest::newRow("count of 65535") << huge << false;
    }

    void sizeAndCount()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, fits);
        QCOMPARE(readCampaignFile(bytes).has_value(), fits);
    }
};

TAVRIN_REGISTER_TEST(CampaignFileTest)

#include "CampaignFileTest.moc"
