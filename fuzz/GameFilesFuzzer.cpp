// Any bytes as one of the game's files (.cam, .scn, .map, .eqp) or a campaign's text: the readers
// must neither crash nor read past the bytes, and what they give must be what their layout allows:
// a file that fits is of its size, its names are clean, and written again by the layout it reads
// back the same. A title and description written again as a text read back the same.
//
// An input is a kind, a place and bytes: byte 0 picks the file (its low bits) and whether the
// file ends after the bytes (bit 7), bytes 1 and 2 (little-endian) the offset at which the rest
// is written over a file that fits, made from the layout. So every input is a local damage to a
// sound file, and the fuzzer reaches the last records of a .cam as easily as the first. The
// input as it stands is also given to every reader.
#include "support/GameFileBuilder.h"

#include "gamefiles/GameFiles.h"
#include "platform/text/CodePage.h"

#include <QDate>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace tavrin;
using namespace tavrin::test;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "game files fuzzer: %s\n", what);
    std::abort();
}

void require(bool condition, const char* what)
{
    if (!condition)
        fail(what);
}

bool isCleanName(const QString& name)
{
    if (name.size() > gameFileLayout::nameWidth || name.endsWith(QLatin1Char(' ')))
        return false;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter ||
            QStringLiteral("\\/:*?\"<>|").contains(c))
            return false;
    }
    return true;
}

bool sameSteps(const CampaignStep& a, const CampaignStep& b)
{
    return a.scenario == b.scenario && a.introText == b.introText &&
           a.outcomeTexts == b.outcomeTexts && a.prestige == b.prestige;
}

bool sameCampaign(const CampaignFile& a, const CampaignFile& b)
{
    if (a.scenarioCount != b.scenarioCount || a.prestige != b.prestige || a.videos != b.videos ||
        a.campaignText != b.campaignText || a.steps.size() != b.steps.size())
        return false;
    for (qsizetype i = 0; i < a.steps.size(); ++i) {
        if (!sameSteps(a.steps[i], b.steps[i]))
            return false;
    }
    return true;
}

void checkCampaign(QByteArrayView bytes)
{
    const std::optional<CampaignFile> read = readCampaignFile(bytes);
    if (!read)
        return;
    require(bytes.size() == gameFileLayout::campaignFileSize, "a .cam of another size fits");
    require(read->scenarioCount <= 50 && read->steps.size() <= 50, "more than 50 scenarios");
    require(isCleanName(read->videos[0]) && isCleanName(read->videos[1]) &&
                isCleanName(read->campaignText),
            "a header name is not clean");
    for (const CampaignStep& step : read->steps) {
        require(!step.scenario.isEmpty(), "a step without a scenario");
        require(isCleanName(step.scenario) && isCleanName(step.introText), "a name is not clean");
        for (const QString& outcome : step.outcomeTexts)
            require(isCleanName(outcome), "an outcome's name is not clean");
    }
    const std::optional<CampaignFile> again = readCampaignFile(makeCampaignFile(*read));
    require(again && sameCampaign(*read, *again), "a .cam written again reads otherwise");
}

void checkScenario(QByteArrayView bytes)
{
    const std::optional<ScenarioFile> read = readScenarioFile(bytes);
    if (!read)
        return;
    require(bytes.size() >= gameFileLayout::scenarioLayoutSize, "a short .scn fits");
    require(!read->map.isEmpty() && isCleanName(read->map), "a .scn's map name is not clean");
    const QDate date = QDate::fromString(read->date, Qt::ISODate);
    require(read->date.isEmpty() || date.isValid(), "a .scn's date is no date");
    const std::optional<ScenarioFile> again =
        readScenarioFile(makeScenarioFile(read->map, read->nameLine, date, bytes.size()));
    require(again && again->map == read->map && again->nameLine == read->nameLine &&
                again->date == read->date,
            "a .scn written again reads otherwise");
}

void checkMap(QByteArrayView bytes)
{
    const std::optional<MapFile> read = readMapFile(bytes);
    if (!read)
        return;
    require(bytes.size() >= 6 && read->columns > 0 && read->rows > 0, "an empty map fits");
    const std::optional<MapFile> again =
        readMapFile(makeMapFile(read->picture, read->columns, read->rows));
    require(again && again->picture == read->picture && again->columns == read->columns &&
                again->rows == read->rows,
            "a .map written again reads otherwise");
}

void checkEquipment(QByteArrayView bytes)
{
    const std::optional<EquipmentFile> read = readEquipmentFile(bytes);
    if (!read)
        return;
    require(read->units > 0, "an equipment set without units fits");
    require(bytes.size() == 2 + qsizetype(read->units) * gameFileLayout::equipmentRecordSize,
            "an equipment set of another size fits");
}

void checkText(QByteArrayView bytes)
{
    const QString title = campaignTitleFromText(bytes);
    const QString description = campaignDescriptionFromText(bytes);
    require(title == title.trimmed() && !title.contains(QLatin1Char('\n')),
            "a title runs over lines or keeps its spaces");
    require(!description.startsWith(QLatin1Char('\n')) && !description.endsWith(QLatin1Char('\n')),
            "a description keeps blank lines at its ends");
    require(title.isEmpty() ? description.isEmpty() : true, "a description without a title");
    for (const QChar c : title + description) {
        require(c == QLatin1Char('\n') || c.category() != QChar::Other_Control,
                "a control character is kept");
    }
    QByteArray written;
    // A text whose first bytes are a byte-order mark is read in that encoding, by design.
    if (!CodePage::appendEncoded(title + QStringLiteral("\r\n") + description, written) ||
        written.startsWith("\xEF\xBB\xBF") || written.startsWith("\xFF\xFE") ||
        written.startsWith("\xFE\xFF"))
        return;
    require(campaignTitleFromText(written) == title, "a title written again reads otherwise");
    require(campaignDescriptionFromText(written) == description,
            "a description written again reads otherwise");
}

QByteArray soundCampaign()
{
    QList<CampaignStep> steps;
    for (int i = 1; i <= 50; ++i) {
        const QString n = QString::number(i);
        steps.append(campaignStep(QStringLiteral("S%1.scn").arg(n), QStringLiteral("S%1I").arg(n),
                                  {QStringLiteral("S%1BV").arg(n), QStringLiteral("S%1V").arg(n),
                                   QStringLiteral("S%1TV").arg(n), QStringLiteral("S%1L").arg(n)},
                                  static_cast<quint16>(100 * i)));
    }
    CampaignFile campaign;
    campaign.scenarioCount = 50;
    campaign.prestige = 1000;
    campaign.videos = {QStringLiteral("WIN.SMK"), QStringLiteral("LOST.SMK")};
    campaign.steps = steps;
    campaign.campaignText = QStringLiteral("CAMP");
    return makeCampaignFile(campaign);
}

QByteArray soundFile(int kind)
{
    static const QByteArray campaign = soundCampaign();
    static const QByteArray scenario =
        makeScenarioFile(QStringLiteral("Buin.map"), 296, QDate(1943, 11, 1), 12000);
    static const QByteArray map = makeMapFile(296, 45, 30);
    static const QByteArray equipment = makeEquipmentFile(3);
    switch (kind) {
    case 0:
        return campaign;
    case 1:
        return scenario;
    case 2:
        return map;
    case 3:
        return equipment;
    default:
        return {};
    }
}

// The sound file of the input's kind with the input's bytes written over it at its offset.
QByteArray damagedFile(const QByteArray& input, int& kind)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(input[i]); };
    kind = (byte(0) & 0x7F) % 5;
    QByteArray file = soundFile(kind);
    const QByteArray bytes = input.mid(3);
    const qsizetype offset = file.isEmpty() ? 0 : (byte(1) | byte(2) << 8) % file.size();
    if (byte(0) & 0x80)
        file.truncate(offset);
    file.resize(qMax(file.size(), offset + bytes.size()));
    file.replace(offset, bytes.size(), bytes);
    return file;
}

void checkAsKind(QByteArrayView bytes, int kind)
{
    switch (kind) {
    case 0:
        return checkCampaign(bytes);
    case 1:
        return checkScenario(bytes);
    case 2:
        return checkMap(bytes);
    case 3:
        return checkEquipment(bytes);
    default:
        return checkText(bytes);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (int kind = 0; kind < 5; ++kind)
        checkAsKind(input, kind);
    if (input.size() >= 3) {
        int kind = 0;
        const QByteArray file = damagedFile(input, kind);
        checkAsKind(file, kind);
    }
    return 0;
}
