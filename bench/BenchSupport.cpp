/*
 * Supplies the benchmarks with large list files, memory figures, timing and a way to set a job
 * beside a baseline. Two routes lead to a ratio. runInterleaved alternates baseline and job within
 * each iteration and writes the counters itself, usually with jobs wrapped by inThisProcess for
 * their peaks. Otherwise an IterationTimer measures each benchmark, keepBaseline stores the
 * baseline's figure in a table that lives as long as the process, and reportRatio looks it up
 * later, so the baseline has to run first.
 */
#include "BenchSupport.h"
#include "support/GameFolderFixture.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace tavrin::bench {

QByteArray makeListFile(int campaigns, int filesPerCampaign)
{
    QByteArray bytes;
    // Widened before multiplying, so that large counts do not overflow int. The size is an
    // estimate; append still grows the buffer past it.
    bytes.reserve(static_cast<qsizetype>(campaigns) * (40 + 50 * filesPerCampaign));
    // The number counts every line, itself and the closing empty one included: one campaign gives
    // 12, 100,000 give 1,000,002.
    bytes.append("\"" + QByteArray::number(2 + 10 * campaigns) + "\"\r\n");
    for (int c = 0; c < campaigns; ++c) {
        bytes.append("\"Campaign number " + QByteArray::number(c) + ", 1944\"\r\n");
        // A campaign takes ten lines whatever it holds: with five files, File0 to File4 are
        // followed by four empty entries. Files beyond nine are dropped.
        for (int f = 0; f < 9; ++f) {
            if (f < filesPerCampaign)
                bytes.append("\"C:\\Games\\Panzer General II\\Campaign" + QByteArray::number(c) +
                             "\\File" + QByteArray::number(f) + ".txt\"\r\n");
            else
                bytes.append("\"\"\r\n");
        }
    }
    bytes.append("\"\"\r\n");
    return bytes;
}

const test::GameFolderFixture& bigListFileFolder()
{
    // The first caller pays for building and writing the file, so call this before timing starts.
    static const std::unique_ptr<test::GameFolderFixture> folder = [] {
        auto made = std::make_unique<test::GameFolderFixture>();
        made->writeListFileBytes(makeListFile(100000, 5));
        return made;
    }();
    return *folder;
}

double peakMegabytes()
{
#ifdef Q_OS_LINUX
    // The high-water mark of this program's own memory. getrusage's ru_maxrss would not do for
    // a started program: Linux carries the starting process's peak over into it through fork
    // and exec, so a benchmark that has just made a large list file would be counted.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        // Read whole, because files under /proc report a size of 0 and a loop on atEnd() could
        // stop at once.
        for (const QByteArray& line : status.readAll().split('\n')) {
            // The figure is in kB: "VmHWM:   204800 kB" gives 200.
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').constFirst().toDouble() / 1024.0;
        }
    }
#endif
#ifdef Q_OS_UNIX
    // Linux also comes here when the status file yields no peak.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
#else
    return 0;
#endif
}

namespace {

// A figure of /proc/self/status, in megabytes; -1 where there is none.
double statusMegabytes([[maybe_unused]] const char* field)
{
#ifdef Q_OS_LINUX
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            // The field is passed with its colon, so that a longer name with the same beginning
            // does not match.
            if (line.startsWith(field))
                return line.mid(qstrlen(field)).trimmed().split(' ').constFirst().toDouble() /
                       1024.0;
        }
    }
#endif
    return -1;
}

} // namespace

bool restartPeak()
{
#ifdef Q_OS_LINUX
    // Writing 5 sets the peak back to what the process holds now.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
#else
    return false;
#endif
}

double residentMegabytes()
{
    return statusMegabytes("VmRSS:");
}

MeasuredRun inThisProcess(std::function<bool()> job)
{
    // The returned run owns the job, but whatever the job captured by reference must outlive it.
    return [job = std::move(job)](double& peak) {
#ifdef __GLIBC__
        // What earlier turns freed but the allocator kept would hide what this one takes.
        ::malloc_trim(0);
#endif
        // The peak restarts before the job, so an earlier turn's higher mark cannot count: 150 MB
        // held and a peak of 166 give 16.
        const bool restarted = restartPeak();
        const double before = residentMegabytes();
        const bool done = job();
        // The -1 never wins in runInterleaved, whose maximum starts at 0, so its counter then
        // shows 0.
        peak = restarted ? peakMegabytes() - before : -1;
        return done;
    };
}

void runInterleaved(benchmark::State& state, const Interleaved& runs)
{
    double peak = 0;
    double baselinePeak = 0;
    double ignored = 0;
    runs.beforeBaseline();
    bool done = runs.baseline(ignored);
    runs.beforeJob();
    // The job stands first in the condition so that it runs even after a failed baseline.
    done = runs.job(ignored) && done;
    if (!done) {
        state.SkipWithError("the first, untimed turn failed");
        return;
    }
    double jobSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        double turnPeak = 0;
        runs.beforeBaseline();
        // The clock starts after the preparation, which therefore stays out of both times.
        auto started = std::chrono::steady_clock::now();
        done = runs.baseline(turnPeak);
        baselineSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        baselinePeak = std::max(baselinePeak, turnPeak);
        runs.beforeJob();
        started = std::chrono::steady_clock::now();
        done = runs.job(turnPeak) && done;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // Only the job's time reaches the library, so the baseline's turns lengthen the run
        // without counting towards its minimum time.
        state.SetIterationTime(seconds);
        jobSeconds += seconds;
        peak = std::max(peak, turnPeak);
        if (!done) {
            state.SkipWithError("a turn failed");
            return;
        }
    }
    const double iterations = static_cast<double>(state.iterations());
    // Over 10 iterations, 0.5 s of baseline and 0.6 s of job give 50 ms and a ratio of 1.2.
    state.counters["baseline_ms"] = baselineSeconds / iterations * 1000;
    state.counters["ratio"] = jobSeconds / baselineSeconds;
    state.counters["peak_MB"] = peak;
    state.counters["baseline_peak_MB"] = baselinePeak;
}

bool writeAndSync(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Opening truncates the file, so a failure after that leaves it empty or partly written. A
    // short write counts as failure.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) &&
           file.write(bytes) == bytes.size() && syncToDisk(file);
}

bool syncToDisk(QFile& file)
{
#ifdef Q_OS_UNIX
    // The flush comes first: fsync covers only what has already left Qt's buffer for the system.
    return file.flush() && ::fsync(file.handle()) == 0;
#else
    return file.flush();
#endif
}

void IterationTimer::stop()
{
    // Needs a start() in the same iteration; the elapsed time is taken first, so the bookkeeping
    // below is not measured.
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - m_started;
    m_state.SetIterationTime(elapsed.count());
    m_total += elapsed.count();
    ++m_iterations;
}

double IterationTimer::secondsPerIteration() const
{
    return m_iterations > 0 ? m_total / static_cast<double>(m_iterations) : 0;
}

namespace {

// One run of a baseline: its count of iterations and its time per iteration.
struct BaselineRun
{
    long long iterations;
    double secondsPerIteration;
};

// Every run of each baseline.
std::map<std::string, std::vector<BaselineRun>>& baselines()
{
    // Outlives the single run, because the library calls a benchmark function afresh for each
    // probe and repetition.
    static std::map<std::string, std::vector<BaselineRun>> kept;
    return kept;
}

// The figures of the reported repetitions: the runs with the most iterations.
std::vector<double> reportedFigures(const std::vector<BaselineRun>& runs)
{
    long long most = 0;
    for (const BaselineRun& run : runs)
        most = std::max(most, run.iterations);
    std::vector<double> figures;
    for (const BaselineRun& run : runs) {
        // Runs of 1, 10, 64 and 64 iterations leave the figures of the last two.
        if (run.iterations == most)
            figures.push_back(run.secondsPerIteration);
    }
    return figures;
}

// Sorts its own copy. The figures must not be empty; {4, 1, 3, 2} gives 2.5.
double median(std::vector<double> figures)
{
    std::sort(figures.begin(), figures.end());
    const std::size_t middle = figures.size() / 2;
    return figures.size() % 2 == 1 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2;
}

} // namespace

void keepBaseline(const std::string& name, const IterationTimer& timer)
{
    // A timer that measured nothing reports 0 and is not kept, so reportRatio cannot divide by
    // zero.
    if (timer.secondsPerIteration() > 0)
        baselines()[name].push_back({timer.iterations(), timer.secondsPerIteration()});
}

void reportRatio(benchmark::State& state, const std::string& baseline, double secondsPerIteration)
{
    // Without a kept baseline, as when a filter left it out, the counters are simply absent.
    const auto kept = baselines().find(baseline);
    if (kept == baselines().end() || kept->second.empty())
        return;
    // A median of 0.004 s against 0.01 s here gives 4 ms and a ratio of 2.5.
    const double baselineSeconds = median(reportedFigures(kept->second));
    state.counters["baseline_ms"] = baselineSeconds * 1000;
    state.counters["ratio"] = secondsPerIteration / baselineSeconds;
}

int runWithWidgets(int argc, char** argv)
{
    // Must precede the QApplication, which chooses its platform when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Takes Qt's own options out of argc and argv first, so the benchmark library does not reject
    // them as unrecognized.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tavrin::bench
