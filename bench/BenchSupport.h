#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

namespace tavrin::test {
class GameFolderFixture;
}

namespace tavrin::bench {

// A list file of the given number of campaigns, each with a title and filesPerCampaign files.
QByteArray makeListFile(int campaigns, int filesPerCampaign);

// A game folder whose list file holds 100,000 campaigns of five files each, made once a run and
// removed when the run ends.
const test::GameFolderFixture& bigListFileFolder();

// The most memory this process has held at once so far, in megabytes.
double peakMegabytes();

// Starts this process's count of its most memory afresh, from what it holds now; false where
// the system cannot.
bool restartPeak();
// The memory this process holds now, in megabytes.
double residentMegabytes();

// A run measured beside another: false when it failed; sets the most memory it took, in
// megabytes (a program's own peak, or what a job in this process added to what it held).
using MeasuredRun = std::function<bool(double& peakMegabytes)>;

// A job of this process, its peak the memory it added to what the process held before.
MeasuredRun inThisProcess(std::function<bool()> job);

// A job and the least work that does the same, measured in turns in each iteration of the
// benchmark (each after its own untimed preparation), after one untimed turn of each to warm
// the caches, so that both see the same machine. The job's time is the iteration's time; the
// counters give the baseline's time (baseline_ms), the job's over it (ratio) and both peaks
// (peak_MB, baseline_peak_MB, the larger of the iterations'). Register with UseManualTime().
struct Interleaved
{
    std::function<void()> beforeBaseline = [] {};
    MeasuredRun baseline;
    std::function<void()> beforeJob = [] {};
    MeasuredRun job;
};
void runInterleaved(benchmark::State& state, const Interleaved& runs);

// Waits until what was written to the open file is on the disk.
bool syncToDisk(QFile& file);

// Writes the bytes to the file, replacing it, and waits until they are on the disk.
bool writeAndSync(const QString& path, const QByteArray& bytes);

// Times the measured part of each iteration of a benchmark registered with UseManualTime(), so
// that its time per iteration can be set beside its baseline's measured in the same run.
class IterationTimer
{
public:
    explicit IterationTimer(benchmark::State& state) : m_state(state) {}
    void start() { m_started = std::chrono::steady_clock::now(); }
    void stop();
    double secondsPerIteration() const;
    long long iterations() const { return m_iterations; }

private:
    benchmark::State& m_state;
    std::chrono::steady_clock::time_point m_started;
    double m_total = 0;
    long long m_iterations = 0;
};

// Keeps a baseline's time per iteration under a name for the benchmarks that follow it. Each run
// of the benchmark is kept with its count of iterations: the runs with the most are the
// repetitions that are reported, the others the library's first probes for that count.
void keepBaseline(const std::string& name, const IterationTimer& timer);

// Adds the counter "ratio" (this time over the median of the named baseline's reported
// repetitions) when that baseline ran before in this run, and the counter "baseline_ms" (that
// median).
void reportRatio(benchmark::State& state, const std::string& baseline, double secondsPerIteration);

// Runs the benchmarks named on the command line inside a QApplication, on the offscreen
// platform unless another one is asked for.
int runWithWidgets(int argc, char** argv);

} // namespace tavrin::bench
