/*
 * Builds the bytes of campaign, scenario, map and equipment files in memory, each starting as a
 * zero-filled block of its full size. putWord and putName then overwrite fields at fixed offsets,
 * so whatever a maker leaves alone stays zero. Names pass from putName, which encodes them, to
 * putRawName, which checks that they fit. makeCampaignSet joins the makers into a whole campaign
 * whose files name one another. A name that cannot be laid out ends the test program through
 * qFatal.
 */
#include "GameFileBuilder.h"

#include "platform/text/CodePage.h"

#include <QtGlobal>

#include <cstring>

namespace tavrin::test {

using namespace gameFileLayout;

void putWord(QByteArray& file, qsizetype offset, quint16 value)
{
    Q_ASSERT(offset >= 0 && offset + 2 <= file.size());
    // Low byte first: 300, or 0x012C, is stored as 2C 01.
    file[offset] = static_cast<char>(value & 0xFF);
    file[offset + 1] = static_cast<char>(value >> 8);
}

void putRawName(QByteArray& file, qsizetype offset, const QByteArray& bytes)
{
    // Exactly 20 bytes are allowed and leave no NUL at the end; the limit counts encoded bytes,
    // not characters.
    if (bytes.size() > nameWidth || offset < 0 || offset + nameWidth > file.size())
        qFatal("a name field of a game file fixture does not fit: %s", bytes.constData());
    // Clearing the whole field first keeps the tail of a longer name written earlier from showing
    // behind a shorter one.
    std::memset(file.data() + offset, 0, nameWidth);
    std::memcpy(file.data() + offset, bytes.constData(), static_cast<size_t>(bytes.size()));
}

void putName(QByteArray& file, qsizetype offset, const QString& name)
{
    QByteArray bytes;
    if (!CodePage::appendEncoded(name, bytes))
        qFatal("a name of a game file fixture has no bytes: %s", qPrintable(name));
    putRawName(file, offset, bytes);
}

CampaignStep campaignStep(const QString& scenario, const QString& introText,
                          const std::array<QString, 4>& outcomeTexts, quint16 prestige)
{
    CampaignStep step;
    step.scenario = scenario;
    step.introText = introText;
    step.outcomeTexts = outcomeTexts;
    step.prestige = prestige;
    return step;
}

QList<CampaignStep> campaignSteps(const QStringList& scenarios)
{
    QList<CampaignStep> steps;
    for (const QString& scenario : scenarios)
        steps.append(campaignStep(scenario));
    return steps;
}

QByteArray makeCampaignFile(const CampaignFile& campaign)
{
    // The records end at 44 + 50 * 636 = 31844, where the campaign text begins, so a 51st step
    // would be written over it.
    if (campaign.steps.size() > campaignRecordCount)
        qFatal("a campaign fixture has more steps than records");
    QByteArray file(campaignFileSize, '\0');
    // The count is written as given, not taken from the steps, so a fixture can make the two
    // disagree.
    putWord(file, 0, campaign.scenarioCount);
    putWord(file, 2, campaign.prestige);
    for (size_t i = 0; i < campaign.videos.size(); ++i)
        putName(file, campaignVideoOffsets[i], campaign.videos[i]);
    for (qsizetype i = 0; i < campaign.steps.size(); ++i) {
        const CampaignStep& step = campaign.steps[i];
        // Record 1 starts at 44 + 636 = 680, so its scenario name goes to 688 and its introduction
        // to 748.
        const qsizetype record = campaignRecord(i);
        putWord(file, record + recordPrestige, step.prestige);
        putName(file, record + recordScenario, step.scenario);
        putName(file, record + recordIntro, step.introText);
        for (size_t outcome = 0; outcome < step.outcomeTexts.size(); ++outcome)
            putName(file, record + recordOutcomes[outcome], step.outcomeTexts[outcome]);
    }
    putName(file, campaignTextOffset, campaign.campaignText);
    return file;
}

QByteArray makeCampaignFile(const QList<CampaignStep>& steps, const QString& campaignText)
{
    CampaignFile campaign;
    campaign.scenarioCount = static_cast<quint16>(steps.size());
    campaign.steps = steps;
    campaign.campaignText = campaignText;
    return makeCampaignFile(campaign);
}

QList<CampaignSetFile> makeCampaignSet(const QString& prefix, int scenarios, const QString& title,
                                       const QString& description)
{
    // The campaign holds upper-case names while the files are listed in lower case, so the set
    // fits together only where case is ignored: with the prefix ab, step 1 names AB01.SCN and
    // lists ab01.scn.
    const QString lower = prefix.toLower();
    const QString upper = prefix.toUpper();
    const auto text = [](const QString& content) {
        QByteArray bytes;
        if (!CodePage::appendEncoded(content, bytes))
            qFatal("a text of a campaign fixture has no bytes: %s", qPrintable(content));
        return bytes;
    };
    QList<CampaignSetFile> files;
    QList<CampaignStep> steps;
    for (int step = 1; step <= scenarios; ++step) {
        const QString n = QStringLiteral("%1").arg(step, 2, 10, QLatin1Char('0'));
        steps.append(campaignStep(
            upper + n + QStringLiteral(".SCN"), upper + n + "INFO",
            {upper + n + "ENDBV", upper + n + "ENDV", upper + n + "ENDTV", upper + n + "LOST"}));
        files.append({lower + n + ".scn",
                      makeScenarioFile(upper + n + ".MAP", 1, QDate(1943, 11, 1), 16 * 1024)});
        files.append({lower + n + ".map", makeMapFile(static_cast<quint16>(200 + step), 40, 30)});
        files.append({lower + n + ".txt", text("Solomon Sea\r\nScenario " + n + "\r\n")});
        for (const char* kind : {"info", "endbv", "endv", "endtv", "lost"})
            files.append({lower + n + QLatin1String(kind) + ".txt",
                          text(QLatin1String(kind) + QStringLiteral(" of ") + n)});
    }
    // Prepended last, the .cam comes first and the campaign's own text second, ahead of the eight
    // files of each scenario.
    files.prepend({lower + ".txt", text(title + "\r\n" + description + "\r\n")});
    files.prepend({lower + ".cam", makeCampaignFile(steps, upper)});
    return files;
}

QByteArray makeScenarioFile(const QString& map, quint16 nameLine, QDate date, qsizetype size)
{
    // A smaller size is raised to 11230 bytes, so that the map name at 11210 has its full field.
    QByteArray file(qMax(size, scenarioLayoutSize), '\0');
    putWord(file, scenarioNameLineOffset, nameLine);
    if (date.isValid()) {
        // 1 November 1943 becomes the bytes 1, 11 and 43; a one-byte year can hold 1900 to 2155.
        file[scenarioDateOffset] = static_cast<char>(date.day());
        file[scenarioDateOffset + 1] = static_cast<char>(date.month());
        file[scenarioDateOffset + 2] = static_cast<char>(date.year() - 1900);
    }
    putName(file, scenarioMapOffset, map);
    return file;
}

QByteArray makeMapFile(quint16 picture, quint16 columns, quint16 rows)
{
    QByteArray file(6, '\0');
    putWord(file, 0, picture);
    putWord(file, 2, columns);
    putWord(file, 4, rows);
    return file;
}

QByteArray makeEquipmentFile(quint16 units)
{
    // Three units take 2 + 3 * 73 = 221 bytes. Numbering starts at 1, so the second record, at
    // offset 75, holds 2.
    QByteArray file(2 + units * equipmentRecordSize, '\0');
    putWord(file, 0, units);
    for (qsizetype unit = 0; unit < units; ++unit)
        putWord(file, 2 + unit * equipmentRecordSize, static_cast<quint16>(unit + 1));
    return file;
}

} // namespace tavrin::test
