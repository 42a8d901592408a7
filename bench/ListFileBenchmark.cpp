// The list file of 100,000 campaigns (1,000,002 items) read at start-up, then saved and read
// back, against the least work the same job needs, in plain POSIX calls: read the file, find
// its items, write them to a new file in the same folder, flush it to the disk, rename it over
// the list file, read it back and find its items again. The baseline neither decodes nor
// encodes the code page. The two run in turns in each iteration; peak_MB is what the job adds
// to the memory the process held before it, baseline_peak_MB the same for the baseline. The
// job should take at most 1.15 times as long.
#include "BenchSupport.h"
#include "support/GameFolderFixture.h"
#include "support/HoldingFixture.h"

#include "holding/RecordLayout.h"

#include "registry/ReadListFile.h"
#include "registry/SaveAndReload.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace tavrin;
using namespace tavrin::test;

namespace {

constexpr int campaignCount = 100000;

#ifdef Q_OS_UNIX
bool readWhole(const std::string& path, std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    struct stat info
    {
    };
    bool ok = ::fstat(fd, &info) == 0;
    bytes.resize(ok ? static_cast<std::size_t>(info.st_size) : 0);
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        ok = got > 0;
        done += ok ? static_cast<std::size_t>(got) : 0;
    }
    return ::close(fd) == 0 && ok;
}

// The items of quoted lines: the text between the first quote and the next.
std::vector<std::string_view> findItems(const std::string& bytes)
{
    std::vector<std::string_view> items;
    const std::string_view all(bytes);
    for (std::size_t at = 0; at < all.size();) {
        std::size_t end = all.find('\n', at);
        if (end == std::string_view::npos)
            end = all.size();
        std::string_view line = all.substr(at, end - at);
        if (line.size() >= 2 && line.front() == '"') {
            const std::size_t close = line.find('"', 1);
            line = line.substr(1, (close == std::string_view::npos ? line.size() : close) - 1);
        }
        items.push_back(line);
        at = end + 1;
    }
    return items;
}

bool writeSyncRename(const std::string& path, const std::vector<std::string_view>& items)
{
    std::string bytes;
    bytes.reserve(items.size() * 64);
    for (const std::string_view item : items) {
        bytes += '"';
        bytes += item;
        bytes += "\"\r\n";
    }
    const std::string fresh = path + ".new";
    const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    return ok && ::rename(fresh.c_str(), path.c_str()) == 0;
}

bool plainReadWriteSyncRenameReread(const std::string& path)
{
    std::string bytes;
    std::string reread;
    bool ok = readWhole(path, bytes);
    const std::vector<std::string_view> items = findItems(bytes);
    ok = ok && writeSyncRename(path, items) && readWhole(path, reread);
    const std::vector<std::string_view> again = findItems(reread);
    return ok && again.size() == items.size() && items.size() >= 2 + 10 * campaignCount;
}

void readAndRewriteListFile(benchmark::State& state)
{
    const GameFolderFixture& folder = bench::bigListFileFolder();
    std::unique_ptr<HoldingFixture> fixture;
    // The names list's own cost is measured by bench_nameslist; an unsorted list in memory
    // keeps it out of this figure.
    FakeListBox titles(false);
    bench::Interleaved runs;
    runs.baseline =
        bench::inThisProcess([path = folder.fileSystemPath("Tavrin.txt").toStdString()] {
            return plainReadWriteSyncRenameReread(path);
        });
    runs.beforeJob = [&] {
        fixture = std::make_unique<HoldingFixture>();
        fixture->holding.controls.namesList = &titles;
        fixture->holding.GameFolder = folder.folderText();
    };
    runs.job = bench::inThisProcess([&] {
        ReadListFile(fixture->holding);
        SaveAndReload(fixture->holding);
        return fixture->holding.SlotCount == nameSlotOfRecord(campaignCount) &&
               fixture->messages.messages.isEmpty();
    });
    bench::runInterleaved(state, runs);
}
#endif

} // namespace

#ifdef Q_OS_UNIX
BENCHMARK(readAndRewriteListFile)->UseManualTime()->Unit(benchmark::kMillisecond);
#endif

BENCHMARK_MAIN();
