// The list file of 100,000 campaigns (1,000,002 items) read at start-up and rewritten by a save,
// against reading the same bytes and splitting them into lines. peak_MB is the most memory the
// process has held so far: the baseline runs first, so its figure covers making the file and
// the baseline, and the rise after it is what reading and saving add.
#include "BenchSupport.h"
#include "support/GameFolderFixture.h"
#include "support/HoldingFixture.h"

#include "registry/ReadListFile.h"
#include "registry/SaveAndReload.h"

#include <QFile>

#include <benchmark/benchmark.h>

using namespace tavrin;
using namespace tavrin::test;

namespace {

constexpr int campaignCount = 100000;

const GameFolderFixture& bigGameFolder()
{
    static GameFolderFixture* folder = [] {
        auto* made = new GameFolderFixture;
        made->writeListFileBytes(bench::makeListFile(campaignCount, 5));
        return made;
    }();
    return *folder;
}

void baselineReadBytesAndSplitLines(benchmark::State& state)
{
    const QString path = bigGameFolder().fileSystemPath("Tavrin.txt");
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot read the list file");
        const QList<QByteArray> lines = file.readAll().split('\n');
        benchmark::DoNotOptimize(lines.size());
    }
    state.counters["peak_MB"] = bench::peakMegabytes();
}

void readAndRewriteListFile(benchmark::State& state)
{
    const GameFolderFixture& folder = bigGameFolder();
    for (auto _ : state) {
        HoldingFixture fixture;
        // The names list's own cost is measured by bench_nameslist; an unsorted list in memory
        // keeps it out of this figure.
        FakeListBox titles(false);
        fixture.holding.controls.namesList = &titles;
        fixture.holding.GameFolder = folder.folderText();
        ReadListFile(fixture.holding);
        SaveAndReload(fixture.holding);
        if (fixture.holding.SlotCount != 2 + 10 * campaignCount ||
            !fixture.messages.messages.isEmpty())
            state.SkipWithError("the list file did not read back as written");
    }
    state.counters["peak_MB"] = bench::peakMegabytes();
}

} // namespace

BENCHMARK(baselineReadBytesAndSplitLines)->Unit(benchmark::kMillisecond);
BENCHMARK(readAndRewriteListFile)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
