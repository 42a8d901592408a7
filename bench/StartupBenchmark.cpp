// Start-up on a registry of 10,000 campaigns, the splash's waits left out: the windows made,
// the start-up load (list file, names list, stock files) and the main window shown. Also the
// start-up load alone into the real names list, and a baseline doing the same work plainly:
// the bytes read and split into lines, the titles put in a plain list sorted once, and the six
// stock files copied with a plain read and write, each flushed to the disk.
#include "BenchSupport.h"
#include "support/GameFolderFixture.h"
#include "support/HoldingFixture.h"

#include "gamefolder/LoadAtStartup.h"
#include "platform/qt/ListWidgets.h"
#include "screens/ProgramWindows.h"

#include <QFile>
#include <QListWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

using namespace tavrin;
using namespace tavrin::test;

namespace {

constexpr int campaignCount = 10000;
const QStringList stockFiles{"Equip97.eqp", "Equip97.txt", "Gui97.txt",
                             "Misc.txt",    "Panzer2.dat", "Names.txt"};

const GameFolderFixture& gameFolder()
{
    static GameFolderFixture* folder = [] {
        auto* made = new GameFolderFixture;
        made->writeListFileBytes(bench::makeListFile(campaignCount, 4));
        made->makeStockSet();
        for (const QString& name : stockFiles)
            made->writeFile("SSI/" + name, QByteArray(64 * 1024, 's'));
        return made;
    }();
    return *folder;
}

// The shared state of a program started in the big game folder.
struct StartedProgram : HoldingFixture
{
    StartedProgram() { currentDirectory.current = gameFolder().folderText(); }
};

bool loadedSilently(const StartedProgram& program, const ListBox& names)
{
    return program.messages.messages.isEmpty() && names.count() == campaignCount + 1;
}

// Closing the windows and freeing the lists is not part of the start.
template <typename... Owned> void freeUntimed(benchmark::State& state, Owned&... owned)
{
    state.PauseTiming();
    (owned.reset(), ...);
    state.ResumeTiming();
}

void baselinePlainStartup(benchmark::State& state)
{
    const GameFolderFixture& folder = gameFolder();
    for (auto _ : state) {
        QFile file(folder.fileSystemPath("Tavrin.txt"));
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot read the list file");
        const QList<QByteArray> lines = file.readAll().split('\n');
        auto list = std::make_unique<QListWidget>();
        for (qsizetype i = 1; i < lines.size(); i += 10)
            list->addItem(QString::fromLatin1(lines[i]));
        list->sortItems();
        for (const QString& name : stockFiles) {
            QFile source(folder.fileSystemPath("SSI/" + name));
            if (!source.open(QIODevice::ReadOnly) ||
                !bench::writeAndSync(folder.fileSystemPath(name), source.readAll()))
                state.SkipWithError("a plain copy failed");
        }
        benchmark::DoNotOptimize(list->count());
        freeUntimed(state, list);
    }
}

void loadAtStartupIntoNamesList(benchmark::State& state)
{
    for (auto _ : state) {
        auto program = std::make_unique<StartedProgram>();
        auto names = std::make_unique<SortedListWidget>();
        program->holding.controls.namesList = names.get();
        LoadAtStartup(program->holding);
        if (!loadedSilently(*program, *names))
            state.SkipWithError("the start-up load did not read the registry cleanly");
        freeUntimed(state, names, program);
    }
}

void startupToMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto program = std::make_unique<StartedProgram>();
        auto windows = std::make_unique<ProgramWindows>(program->holding);
        LoadAtStartup(program->holding);
        windows->main()->show();
        if (!QTest::qWaitForWindowExposed(windows->main()))
            state.SkipWithError("the main window was not shown");
        if (!loadedSilently(*program, *program->holding.controls.namesList))
            state.SkipWithError("the start-up load did not read the registry cleanly");
        freeUntimed(state, windows, program);
    }
}

} // namespace

BENCHMARK(baselinePlainStartup)->Unit(benchmark::kMillisecond);
BENCHMARK(loadAtStartupIntoNamesList)->Unit(benchmark::kMillisecond);
BENCHMARK(startupToMainWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return tavrin::bench::runWithWidgets(argc, argv);
}
