// Start-up to the main window, the splash's waits left out, as a whole program: bench_startup
// starts bench_startup_program (the program's own windows and start-up, the splash's waits cut
// to 1 ms each) in a game folder of 10,000, 100,000 or 1,000,000 campaigns and waits until the
// main window has been painted and the program has ended. The baseline is the same build
// showing an empty window of the toolkit. peak_MB is the started program's most memory.
#include "BenchSupport.h"
#include "support/GameFolderFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace tavrin;
using namespace tavrin::test;

namespace {

const QStringList stockFiles{"Equip97.eqp", "Equip97.txt", "Gui97.txt",
                             "Misc.txt",    "Panzer2.dat", "Names.txt"};

// One game folder per registry size, made when first asked for and removed when the run ends.
const GameFolderFixture& gameFolder(int campaigns)
{
    static std::map<int, std::unique_ptr<GameFolderFixture>> folders;
    std::unique_ptr<GameFolderFixture>& folder = folders[campaigns];
    if (!folder) {
        folder = std::make_unique<GameFolderFixture>();
        folder->writeListFileBytes(bench::makeListFile(campaigns, 4));
        folder->makeStockSet();
        for (const QString& name : stockFiles)
            folder->writeFile("SSI/" + name, QByteArray(64 * 1024, 's'));
    }
    return *folder;
}

QString startupProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath("bench_startup_program");
}

// Runs the program to its end; false when it did not end cleanly.
bool runProgram(const QString& folder, const QStringList& arguments, double& peakMegabytes)
{
    QProcess program;
    program.setWorkingDirectory(folder);
    program.start(startupProgram(), arguments);
    if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit ||
        program.exitCode() != 0)
        return false;
    peakMegabytes = program.readAllStandardOutput().trimmed().toDouble();
    return true;
}

void baselineEmptyWindowProgram(benchmark::State& state)
{
    const QString folder = gameFolder(10000).fileSystemPath();
    bench::IterationTimer timer(state);
    double peak = 0;
    for (auto _ : state) {
        timer.start();
        const bool ran = runProgram(folder, {"--empty-window"}, peak);
        timer.stop();
        if (!ran)
            state.SkipWithError("the empty window program did not end cleanly");
    }
    bench::keepBaseline("empty window", timer);
    state.counters["peak_MB"] = peak;
}

void startupProgramToMainWindow(benchmark::State& state)
{
    const QString folder = gameFolder(static_cast<int>(state.range(0))).fileSystemPath();
    bench::IterationTimer timer(state);
    double peak = 0;
    for (auto _ : state) {
        timer.start();
        const bool ran = runProgram(folder, {}, peak);
        timer.stop();
        if (!ran)
            state.SkipWithError("the program did not reach its main window and end cleanly");
    }
    bench::reportRatio(state, "empty window", timer.secondsPerIteration());
    state.counters["peak_MB"] = peak;
}

} // namespace

BENCHMARK(baselineEmptyWindowProgram)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(startupProgramToMainWindow)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The offscreen platform it sets is inherited by the started programs.
    return tavrin::bench::runWithWidgets(argc, argv);
}
