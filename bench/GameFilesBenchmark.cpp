// The report on a campaign of 50 scenarios (gamefolder/CampaignReport.h), made through the
// readers of the game's files: its .cam, the text it names, its 50 .scn and their texts, the 50
// .map they name and an equipment set of 2,037 units, each found in its folder without regard to
// case, against reading the same bytes of the same files with plain reads. The report should
// take at most 20 ms.
#include "BenchSupport.h"
#include "support/GameFileBuilder.h"
#include "support/GameFolderFixture.h"

#include "gamefiles/GameFiles.h"
#include "gamefolder/CampaignReport.h"

#include <QDate>
#include <QDir>
#include <QFile>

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
            write("bcamp" + n + ".txt", "Solomon Sea\r\nSolomons 1943\r\n\r\nTorokina\r\n");
            // Texts the report only looks for, and does not read.
            for (const QString& text : steps.last().outcomeTexts)
                folder.writeFile(text + ".txt", "Well done.");
            folder.writeFile(steps.last().introText + ".txt", "Land at Torokina.");
        }
        write("BCAMP.CAM", makeCampaignFile(steps, "bcamp"));
        write("bcamp.txt", "Solomons 1943\r\nBougainville, from Buin to Torokina.\r\n");
        write("Equip97.eqp", makeEquipmentFile(2037));
        // The game's MAP, as large as the game's own: the pictures of 300 maps, two files each.
        for (int picture = 1; picture <= 300; ++picture) {
            folder.writeFile(QStringLiteral("MAP/MAP%1.SHP").arg(picture), "pixels");
            folder.writeFile(QStringLiteral("MAP/MAP%1S.SHP").arg(picture), "pixels");
        }
    }

    void write(const QString& name, const QByteArray& bytes)
    {
        folder.writeFile(name, bytes);
        files.append({folder.fileSystemPath(name), bytes.size()});
    }

    GameFolderFixture folder;
    // Each file the report reads, and its size, for the plain reads.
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

// The report a player is shown, made from the files.
void reportOnCampaign(benchmark::State& state)
{
    const GameFolderFixture& folder = campaign().folder;
    bench::IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        const CampaignReport report = campaignReport(
            folder.folderText(), folder.pathText(QStringLiteral("SCENARIO")),
            folder.pathText(QStringLiteral("MAP")), folder.pathText(QStringLiteral("Equip97.eqp")));
        timer.stop();
        if (report.title != QLatin1String("Solomons 1943") ||
            report.scenarios.size() != scenarioCount || report.maps.size() != scenarioCount ||
            report.scenarios.last().name != QLatin1String("Torokina") || report.units != 2037 ||
            !report.missing.isEmpty())
            state.SkipWithError("the campaign's files did not read as made");
    }
    bench::reportRatio(state, "baselinePlainReads", timer.secondsPerIteration());
}

} // namespace

BENCHMARK(baselinePlainReads)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(reportOnCampaign)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK_MAIN();
