// Reading a campaign of 50 scenarios through the readers of the game's files: its .cam, the text
// it names, its 50 .scn, the 50 .map they name and an equipment set of 2,037 units, each found
// in the folder without regard to case, against reading the same bytes of the same files with
// plain reads. The readers should take at most 20 ms.
#include "BenchSupport.h"
#include "support/GameFileBuilder.h"
#include "support/GameFolderFixture.h"

#include "gamefiles/GameFiles.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>

#include <benchmark/benchmark.h>

using namespace tavrin;
using namespace tavrin::test;

namespace {

constexpr int scenarioCount = 50;
constexpr qsizetype scenarioSize = 60 * 1024;
constexpr qsizetype mapSize = 30 * 1024;

// The campaign's files in a folder, as a download holds them, made once a run.
struct Campaign
{
    Campaign()
    {
        QList<CampaignStep> steps;
        for (int i = 1; i <= scenarioCount; ++i) {
            const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            steps.append(campaignStep(
                "BCAMP" + n + ".SCN", "b" + n + "info",
                {"b" + n + "endbv", "b" + n + "endv", "b" + n + "endtv", "b" + n + "lost"}));
            QByteArray map = makeMapFile(static_cast<quint16>(200 + i), 45, 30);
            map.resize(mapSize);
            write("map" + n + ".map", map);
            write("bcamp" + n + ".scn", makeScenarioFile("MAP" + n + ".MAP", 3,
                                                         QDate(1943, 1, i % 28 + 1), scenarioSize));
        }
        write("BCAMP.CAM", makeCampaignFile(steps, "bcamp"));
        write("bcamp.txt", "Solomons 1943\r\nBougainville, from Buin to Torokina.\r\n");
        write("Equip97.eqp", makeEquipmentFile(2037));
    }

    void write(const QString& name, const QByteArray& bytes)
    {
        folder.writeFile(name, bytes);
        files.append({folder.fileSystemPath(name), bytes.size()});
    }

    GameFolderFixture folder;
    // Each file and the number of its bytes the readers look at, for the plain reads.
    QList<std::pair<QString, qint64>> files;
};

const Campaign& campaign()
{
    static const Campaign made;
    return made;
}

qint64 readLimitFor(const QString& path)
{
    if (path.endsWith(QLatin1String(".CAM")))
        return campaignFileReadLimit();
    if (path.endsWith(QLatin1String(".scn")))
        return scenarioFileReadLimit();
    if (path.endsWith(QLatin1String(".map")))
        return mapFileReadLimit();
    if (path.endsWith(QLatin1String(".eqp")))
        return equipmentFileReadLimit();
    return campaignTextReadLimit();
}

void baselinePlainReads(benchmark::State& state)
{
    const Campaign& files = campaign();
    bench::IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        qint64 bytes = 0;
        for (const auto& [path, size] : files.files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                state.SkipWithError("a file did not open");
            bytes += file.read(qMin(size, readLimitFor(path))).size();
        }
        timer.stop();
        benchmark::DoNotOptimize(bytes);
    }
    bench::keepBaseline("baselinePlainReads", timer);
}

// What a player is told of the campaign: its title, its scenarios' dates, its maps' pictures
// and its units, all from the files.
struct CampaignFacts
{
    QString title;
    int scenarios = 0;
    int maps = 0;
    int units = 0;
};

CampaignFacts readCampaign(const QString& folderPath)
{
    QHash<QString, QString> byName;
    for (const QString& name : QDir(folderPath).entryList(QDir::Files))
        byName.insert(name.toLower(), folderPath + QLatin1Char('/') + name);
    const auto read = [&](const QString& name, qint64 limit) {
        const QString path = byName.value(name.toLower());
        return path.isEmpty() ? QByteArray() : readGameFileHead(path, limit).value_or(QByteArray());
    };

    CampaignFacts facts;
    const std::optional<CampaignFile> cam =
        readCampaignFile(read(QStringLiteral("bcamp.cam"), campaignFileReadLimit()));
    if (!cam)
        return facts;
    facts.title =
        campaignTitleFromText(read(textFileNameFor(cam->campaignText), campaignTextReadLimit()));
    for (const CampaignStep& step : cam->steps) {
        const std::optional<ScenarioFile> scenario =
            readScenarioFile(read(step.scenario, scenarioFileReadLimit()));
        if (!scenario || scenario->date.isEmpty())
            continue;
        ++facts.scenarios;
        if (readMapFile(read(scenario->map, mapFileReadLimit())))
            ++facts.maps;
    }
    if (const auto equipment =
            readEquipmentFile(read(QStringLiteral("equip97.eqp"), equipmentFileReadLimit())))
        facts.units = equipment->units;
    return facts;
}

void readCampaignFiles(benchmark::State& state)
{
    const QString folderPath = campaign().folder.fileSystemPath();
    bench::IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        const CampaignFacts facts = readCampaign(folderPath);
        timer.stop();
        if (facts.title != QLatin1String("Solomons 1943") || facts.scenarios != scenarioCount ||
            facts.maps != scenarioCount || facts.units != 2037)
            state.SkipWithError("the campaign's files did not read as made");
    }
    bench::reportRatio(state, "baselinePlainReads", timer.secondsPerIteration());
}

} // namespace

BENCHMARK(baselinePlainReads)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(readCampaignFiles)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK_MAIN();
