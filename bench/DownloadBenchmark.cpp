// Adding a campaign of 100 files and 20 MB from a zip, against unpacking the same zip into the
// same kind of folder with the archive library alone, in turns, with 1 and with 100,000
// campaigns listed. The add also checks every name, stages the files, sorts them into place,
// notes what it placed and registers the campaign; it should take at most 1.3 times as long.
#include "BenchSupport.h"
#include "support/ArchiveBuilder.h"
#include "support/GameFolderFixture.h"
#include "support/HoldingFixture.h"

#include "download/AddFromDownload.h"
#include "registry/ReadListFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

using namespace tavrin;
using namespace tavrin::test;

namespace {

constexpr int fileCount = 100;
constexpr qsizetype fileSize = 200 * 1024; // 100 files make 20 MB

// Text that packs as campaign files do, to about a third.
QByteArray fileContent(int seed)
{
    static const char* const words[] = {"Panzer ",  "Grenadier ", "Artillery ", "Bridge ",
                                        "Village ", "River ",     "12 ",        "147 "};
    std::mt19937 random(static_cast<unsigned>(seed));
    QByteArray bytes;
    bytes.reserve(fileSize);
    while (bytes.size() < fileSize)
        bytes += words[random() % 8];
    bytes.resize(fileSize);
    return bytes;
}

QList<QByteArray> fileNames()
{
    QList<QByteArray> names = {"Set/Equip97.eqp", "Set/Equip97.txt", "Set/Gui97.txt",
                               "Set/Misc.txt",    "Set/Panzer2.dat", "Set/Names.txt"};
    for (int i = 0; names.size() < fileCount; ++i) {
        const QByteArray base = "Scenario" + QByteArray::number(i);
        names += {base + ".scn", base + ".txt"};
        if (names.size() < fileCount)
            names += "Readme/Picture" + QByteArray::number(i) + ".bmp";
    }
    return names.mid(0, fileCount);
}

// The download, made once a run.
const QString& campaignZip()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        QList<ArchiveItem> items;
        int seed = 0;
        for (const QByteArray& name : fileNames())
            items.append({name, fileContent(++seed)});
        const QString zip = folder.filePath("Large campaign.zip");
        return writeArchive(zip, "zip", items) ? zip : QString();
    }();
    return path;
}

// A game folder with its stock set and a list file of the given number of campaigns, read in.
struct GameWithList : HoldingFixture
{
    explicit GameWithList(int campaigns)
    {
        holding.GameFolder = folder.folderText();
        folder.makeStockSet();
        folder.writeListFileBytes(bench::makeListFile(campaigns, 5));
        ReadListFile(holding);
    }
    GameFolderFixture folder;
};

class NoProgress : public AddProgress
{
public:
    bool keepGoing(qint64, qint64) override { return true; }
};

class FirstVariant : public VariantChoice
{
public:
    int choose(const QStringList&) override { return 0; }
};

// Unpacks the zip into the current folder with the library's own disk writer and its safety
// flags (which refuse an absolute path, so the folder is made current rather than named).
bool unpackAlone(const QString& zip)
{
    archive* reader = archive_read_new();
    archive_read_support_format_zip(reader);
    archive* disk = archive_write_disk_new();
    archive_write_disk_set_options(disk, ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                                             ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                                             ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS);
    bool ok = archive_read_open_filename(reader, QFile::encodeName(zip).constData(), 64 * 1024) ==
              ARCHIVE_OK;
    archive_entry* entry = nullptr;
    while (ok && archive_read_next_header(reader, &entry) == ARCHIVE_OK) {
        ok = archive_write_header(disk, entry) == ARCHIVE_OK;
        const void* block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        int status = ARCHIVE_OK;
        while (ok &&
               (status = archive_read_data_block(reader, &block, &size, &offset)) == ARCHIVE_OK)
            ok = archive_write_data_block(disk, block, size, offset) == ARCHIVE_OK;
        ok = ok && status == ARCHIVE_EOF && archive_write_finish_entry(disk) == ARCHIVE_OK;
    }
    archive_write_free(disk);
    archive_read_free(reader);
    return ok;
}

// Each turn in a fresh game folder, made before it and not timed.
void addFromDownload(benchmark::State& state)
{
    if (campaignZip().isEmpty()) {
        state.SkipWithError("the zip could not be made");
        return;
    }
    const int campaigns = static_cast<int>(state.range(0));
    std::unique_ptr<GameWithList> game;
    NoProgress progress;
    FirstVariant variants;
    bench::Interleaved runs;
    runs.beforeBaseline = [&] {
        game.reset();
        game = std::make_unique<GameWithList>(campaigns);
    };
    runs.baseline = bench::inThisProcess([&] {
        const QString folder = game->folder.fileSystemPath("Campaigns/Large campaign");
        QDir().mkpath(folder);
        const QString before = QDir::currentPath();
        QDir::setCurrent(folder);
        const bool unpacked = unpackAlone(campaignZip());
        QDir::setCurrent(before);
        return unpacked && QDir(folder + "/Set").entryList(QDir::Files).size() == 6;
    });
    runs.beforeJob = runs.beforeBaseline;
    runs.job = bench::inThisProcess([&] {
        const DownloadAddition addition =
            AddFromDownload(game->holding, campaignZip(), progress, variants);
        return addition.added && game->messages.messages.size() == 1;
    });
    bench::runInterleaved(state, runs);
}

} // namespace

BENCHMARK(addFromDownload)
    ->Arg(1)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

BENCHMARK_MAIN();
