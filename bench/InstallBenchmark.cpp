// A campaign installed, against the least work that puts the same bytes in place: a plain read
// and write of each file, flushed to the disk as the install's atomic copy is. Both run in turns
// in each iteration, on the same files:
// - nine files of 2 MB, the game folder without them (each turn removes them first);
// - the same, the game folder already holding the same files (a re-install);
// - one file of 200 MB, already in the game folder.
// The install should take at most 1.2 times the plain copy's time in every state, and add no
// more than 16 MB to what the process holds (peak_MB beside the plain copy's baseline_peak_MB).
#include "BenchSupport.h"
#include "support/GameFolderFixture.h"
#include "support/HoldingFixture.h"

#include "gamefolder/InstallCampaign.h"
#include "registry/ReadListFile.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

using namespace tavrin;
using namespace tavrin::test;

namespace {

constexpr qsizetype mebibyte = 1024 * 1024;

QByteArray fileContent(int seed, qsizetype size)
{
    std::mt19937_64 random(static_cast<unsigned>(seed));
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype at = 0; at + 8 <= size; at += 8) {
        const quint64 word = random();
        std::memcpy(bytes.data() + at, &word, 8);
    }
    return bytes;
}

// A game folder whose one registered campaign has files of the size in a folder of its own,
// picked in the names list.
struct Campaign : HoldingFixture
{
    Campaign(int fileCount, qsizetype fileSize)
    {
        holding.GameFolder = folder.folderText();
        folder.makeStockSet();
        QStringList items{"12", "Campaign"};
        for (int i = 0; i < fileCount; ++i) {
            const QString name = QStringLiteral("Map%1.shp").arg(i);
            items.append(folder.writeFile("Campaign/" + name, fileContent(i, fileSize)));
            sources.append(folder.fileSystemPath("Campaign/" + name));
            targets.append(folder.fileSystemPath(name));
        }
        for (int i = fileCount; i < 9; ++i)
            items.append(QString());
        items.append(QString());
        folder.writeListFile(items);
        ReadListFile(holding);
        namesList.select(QStringLiteral("Campaign"));
    }

    void removeTargets() const
    {
        for (const QString& target : targets)
            QFile::remove(target);
    }

    bool plainCopy() const
    {
        QByteArray block(mebibyte, Qt::Uninitialized);
        for (int i = 0; i < sources.size(); ++i) {
            QFile source(sources[i]);
            QFile target(targets[i]);
            if (!source.open(QIODevice::ReadOnly) ||
                !target.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
                return false;
            for (qint64 got; (got = source.read(block.data(), mebibyte)) > 0;) {
                if (target.write(block.constData(), got) != got)
                    return false;
            }
            if (!bench::syncToDisk(target))
                return false;
        }
        return true;
    }

    bool install()
    {
        InstallCampaign(holding);
        return holding.CurrentText.isEmpty() && messages.messages.isEmpty();
    }

    GameFolderFixture folder;
    QStringList sources;
    QStringList targets;
};

void install(benchmark::State& state, int fileCount, qsizetype fileSize, bool targetsPresent)
{
    Campaign campaign(fileCount, fileSize * mebibyte);
    bench::Interleaved runs;
    runs.beforeBaseline = [&] {
        if (!targetsPresent)
            campaign.removeTargets();
    };
    runs.baseline = bench::inThisProcess([&] { return campaign.plainCopy(); });
    runs.beforeJob = runs.beforeBaseline;
    runs.job = bench::inThisProcess([&] { return campaign.install(); });
    bench::runInterleaved(state, runs);
    state.SetBytesProcessed(state.iterations() * fileCount * fileSize * mebibyte);
}

} // namespace

BENCHMARK_CAPTURE(install, nine2MBFilesTargetsAbsent, 9, 2, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
BENCHMARK_CAPTURE(install, nine2MBFilesSameFilesPresent, 9, 2, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
BENCHMARK_CAPTURE(install, one200MBFileSameFilePresent, 1, 200, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

int main(int argc, char** argv)
{
    // The install asks the application for the program's own path, as the program does.
    return tavrin::bench::runWithWidgets(argc, argv);
}
