/*
 * Turns the bytes of a campaign file into its counts, file names and steps, working from fixed
 * offsets. readCampaignFile() checks the total size first, then reads the header, the text name
 * behind the records, and the records themselves, each cut out and passed to readRecord(). A name
 * that does not fit in any field read refuses the whole file.
 */
#include "FileFields.h"
#include "GameFiles.h"

namespace tavrin {

namespace {

using gamefiles::nameAt;
using gamefiles::wordAt;

constexpr qsizetype campaignFileSize = 31944;
constexpr qsizetype headerSize = 44;
constexpr qsizetype recordSize = 636;
constexpr qsizetype recordCount = 50;
constexpr qsizetype campaignTextOffset = 31844;

constexpr qsizetype winVideoOffset = 4;
constexpr qsizetype lossVideoOffset = 24;

constexpr qsizetype prestigeInRecord = 6;
constexpr qsizetype scenarioInRecord = 8;
constexpr qsizetype introInRecord = 68;
constexpr std::array<qsizetype, 4> outcomesInRecord{130, 212, 294, 376};

// Header and records must end where the campaign's text name starts: 44 + 50 * 636 = 31844.
// Changing one of these numbers alone stops the build.
static_assert(headerSize + recordCount * recordSize == campaignTextOffset);

// nullopt: the record's names do not fit; an empty scenario: the record is unused.
std::optional<CampaignStep> readRecord(QByteArrayView record)
{
    CampaignStep step;
    // This name is read first because it decides whether the record is used. When it is empty the
    // step goes back with its defaults, and odd bytes in the later fields do not refuse the file.
    const std::optional<QString> scenario = nameAt(record, scenarioInRecord);
    if (!scenario)
        return std::nullopt;
    if (scenario->isEmpty())
        return step;
    step.scenario = *scenario;
    step.prestige = wordAt(record, prestigeInRecord).value_or(0);
    const std::optional<QString> intro = nameAt(record, introInRecord);
    if (!intro)
        return std::nullopt;
    step.introText = *intro;
    for (size_t i = 0; i < outcomesInRecord.size(); ++i) {
        const std::optional<QString> outcome = nameAt(record, outcomesInRecord[i]);
        if (!outcome)
            return std::nullopt;
        step.outcomeTexts[i] = *outcome;
    }
    return step;
}

} // namespace

std::optional<CampaignFile> readCampaignFile(QByteArrayView bytes)
{
    if (bytes.size() != campaignFileSize)
        return std::nullopt;
    CampaignFile campaign;
    campaign.scenarioCount = wordAt(bytes, 0).value_or(0);
    campaign.prestige = wordAt(bytes, 2).value_or(0);
    if (campaign.scenarioCount > recordCount)
        return std::nullopt;
    const std::optional<QString> winVideo = nameAt(bytes, winVideoOffset);
    const std::optional<QString> lossVideo = nameAt(bytes, lossVideoOffset);
    const std::optional<QString> campaignText = nameAt(bytes, campaignTextOffset);
    if (!winVideo || !lossVideo || !campaignText)
        return std::nullopt;
    campaign.videos = {*winVideo, *lossVideo};
    campaign.campaignText = *campaignText;
    // Every record is looked at whatever scenarioCount says, so a used one behind an unused one is
    // still found, and the number of steps may differ from that count. The last record starts at
    // 44 + 49 * 636 = 31208.
    for (qsizetype i = 0; i < recordCount; ++i) {
        const std::optional<CampaignStep> step =
            readRecord(bytes.sliced(headerSize + i * recordSize, recordSize));
        if (!step)
            return std::nullopt;
        if (!step->scenario.isEmpty())
            campaign.steps.append(*step);
    }
    return campaign;
}

qint64 campaignFileReadLimit()
{
    return campaignFileSize + 1;
}

} // namespace tavrin
