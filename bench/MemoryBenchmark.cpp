// The most memory a program takes to read a large list file, as the system sees it from
// outside (the peak resident set of the started bench_listfile_read), against the same program
// ending before it reads anything: its toolkit's base. per_file_byte is what reading adds, per
// byte of the file. The shapes: 800 MiB of titles and paths (2.8 million campaigns), and the
// hostile ones at 256 MiB: one-letter items with a count that tells the truth, one item of the
// whole size, and empty items past a count of two thousand million.
#include "BenchSupport.h"
#include "support/GameFolderFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tavrin;
using namespace tavrin::test;

namespace {

constexpr qint64 mebibyte = 1024 * 1024;

enum Shape { Empty, TitlesAndPaths, OneLetterItems, OneHugeItem, EmptyItemsPastAHugeCount };

// Written in pieces, so that making the file takes no more memory than reading it.
bool writeShape(const QString& path, Shape shape, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    qint64 written = 0;
    const auto put = [&](const QByteArray& bytes) {
        written += bytes.size();
        return file.write(bytes) == bytes.size();
    };
    switch (shape) {
    case Empty:
        return put("\"2\"\r\n\"\"\r\n");
    case TitlesAndPaths: {
        const qint64 recordSize = bench::makeListFile(1000, 5).size() / 1000;
        const qint64 campaigns = size / recordSize;
        bool ok = put('"' + QByteArray::number(2 + 10 * campaigns) + "\"\r\n");
        for (qint64 done = 0; ok && done < campaigns; done += 10000) {
            // Its records alone: no count line before them, no pending name after.
            QByteArray records =
                bench::makeListFile(static_cast<int>(qMin<qint64>(10000, campaigns - done)), 5);
            records = records.mid(records.indexOf('\n') + 1).chopped(4);
            ok = put(records);
        }
        return ok && put("\"\"\r\n");
    }
    case OneLetterItems: {
        const qint64 records = size / 20;
        bool ok = put('"' + QByteArray::number(2 + 10 * records) + "\"\r\n");
        const QByteArray block = QByteArray("x,").repeated(10 * 100000);
        for (qint64 done = 0; ok && done < records; done += 100000)
            ok = put(block.left(20 * qMin<qint64>(100000, records - done)));
        return ok && put("x");
    }
    case OneHugeItem: {
        bool ok = put("\"12\"\r\n\"");
        const QByteArray block(mebibyte, 'a');
        for (qint64 done = 0; ok && done < size; done += mebibyte)
            ok = put(block);
        return ok && put("\"\r\n");
    }
    case EmptyItemsPastAHugeCount: {
        bool ok = put("\"2000000002\"\r\n");
        const QByteArray block(mebibyte, ',');
        for (qint64 done = 0; ok && done < size; done += mebibyte)
            ok = put(block);
        return ok;
    }
    }
    return false;
}

struct ShapeFolder
{
    std::unique_ptr<GameFolderFixture> folder;
    qint64 size = 0;
};

const ShapeFolder& folderOf(Shape shape, qint64 size)
{
    static std::map<Shape, ShapeFolder> folders;
    ShapeFolder& made = folders[shape];
    if (!made.folder) {
        made.folder = std::make_unique<GameFolderFixture>();
        const QString path = made.folder->fileSystemPath("Tavrin.txt");
        if (writeShape(path, shape, size))
            made.size = QFile(path).size();
    }
    return made;
}

// The started program's peak resident set in megabytes, or a negative figure when it failed.
double peakOfProgram(const QString& folder, bool readNothing)
{
    const QByteArray program =
        QDir(QCoreApplication::applicationDirPath()).filePath("bench_listfile_read").toLocal8Bit();
    const QByteArray workingFolder = folder.toLocal8Bit();
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(workingFolder.constData()) != 0)
            ::_exit(127);
        ::execl(program.constData(), program.constData(), readNothing ? "--nothing" : nullptr,
                nullptr);
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double baseMegabytes = 0;

void baselineProgramBeforeAnyListFile(benchmark::State& state)
{
    const ShapeFolder& shape = folderOf(Empty, 0);
    double peak = 0;
    for (auto _ : state)
        peak = peakOfProgram(shape.folder->fileSystemPath(), true);
    if (peak < 0)
        state.SkipWithError("the program did not end cleanly");
    baseMegabytes = peak;
    state.counters["peak_MB"] = peak;
}

void readListFileShape(benchmark::State& state)
{
    const auto shape = static_cast<Shape>(state.range(0));
    const qint64 size = state.range(1) * mebibyte;
    const ShapeFolder& made = folderOf(shape, size);
    if (made.size == 0) {
        state.SkipWithError("the list file could not be made");
        return;
    }
    double peak = 0;
    for (auto _ : state)
        peak = peakOfProgram(made.folder->fileSystemPath(), false);
    if (peak < 0)
        state.SkipWithError("the program did not read the list file");
    const double fileMegabytes = static_cast<double>(made.size) / mebibyte;
    state.counters["file_MB"] = fileMegabytes;
    state.counters["peak_MB"] = peak;
    state.counters["baseline_MB"] = baseMegabytes;
    state.counters["per_file_byte"] = (peak - baseMegabytes) / fileMegabytes;
}

} // namespace

BENCHMARK(baselineProgramBeforeAnyListFile)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(readListFileShape)
    ->ArgNames({"shape", "MiB"})
    ->Args({TitlesAndPaths, 800})
    ->Args({OneLetterItems, 256})
    ->Args({OneHugeItem, 256})
    ->Args({EmptyItemsPastAHugeCount, 256})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return tavrin::bench::runWithWidgets(argc, argv);
}
