// Start's placing of a campaign of 36 scenarios (177 files, 11 MB: its .cam, a .scn, .map and
// four texts per scenario, a map picture each), which first takes out the set the previous
// iteration placed, against copying the same bytes with a plain read and write, each file
// flushed to the disk as the placement's atomic copy does.
#include "BenchSupport.h"
#include "support/GameFolderFixture.h"
#include "support/HoldingFixture.h"

#include "gamefolder/PlacedSet.h"
#include "holding/RecordLayout.h"
#include "registry/ReadListFile.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <random>

using namespace tavrin;
using namespace tavrin::test;

namespace {

constexpr int scenarios = 36;

QByteArray fileContent(int seed, qsizetype size)
{
    std::mt19937 random(static_cast<unsigned>(seed));
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

// A game folder with one campaign added into Campaigns\Big, its record naming its equipment.
struct BigCampaign : HoldingFixture
{
    BigCampaign()
    {
        holding.GameFolder = folder.folderText();
        folder.writeFile("Campaigns/Big/Tavrin-added.txt",
                         "Tavrin added this campaign from a download and placed these files for "
                         "it.\r\ntitle=Big\r\nfolder=Big\r\n");
        add("SCENARIO/Big.cam", 31944);
        for (int i = 0; i < scenarios; ++i) {
            const QString name = QStringLiteral("Big%1").arg(i, 2, 10, QLatin1Char('0'));
            add("SCENARIO/" + name + ".scn", 40000);
            add("SCENARIO/" + name + ".map", 12000);
            for (const char* text : {"info", "endv", "endt", "lost"})
                add("SCENARIO/" + name + QLatin1String(text) + ".txt", 1500);
            add("MAP/" + name + ".shp", 250000);
        }
        const QString equipment = folder.writeFile("Campaigns/Big/Equip97.eqp", "equipment");
        QStringList items{"12", "Big", equipment};
        for (int i = 0; i < 8; ++i)
            items.append(QString());
        items.append(QString());
        folder.writeListFile(items);
        ReadListFile(holding);
        QDir().mkpath(folder.fileSystemPath("SCENARIO"));
        QDir().mkpath(folder.fileSystemPath("MAP"));
    }

    void add(const QString& relative, qsizetype size)
    {
        folder.writeFile("Campaigns/Big/" + relative, fileContent(int(files.size()), size));
        files.append(relative);
        bytes += size;
    }

    bool placed() const
    {
        for (qsizetype i = 0; i < files.size(); ++i) {
            if (folder.readFile(files[i]) != folder.readFile("Campaigns/Big/" + files[i]))
                return false;
        }
        return true;
    }

    GameFolderFixture folder;
    QStringList files;
    qint64 bytes = 0;
};

void baselinePlainCopyWithSync(benchmark::State& state)
{
    BigCampaign campaign;
    for (auto _ : state) {
        for (const QString& file : std::as_const(campaign.files)) {
            QFile source(campaign.folder.fileSystemPath("Campaigns/Big/" + file));
            if (!source.open(QIODevice::ReadOnly) ||
                !bench::writeAndSync(campaign.folder.fileSystemPath(file), source.readAll()))
                state.SkipWithError("a plain copy failed");
        }
    }
    if (!campaign.placed())
        state.SkipWithError("the files were not copied");
    state.SetBytesProcessed(state.iterations() * campaign.bytes);
}

void placeCampaignSet(benchmark::State& state)
{
    BigCampaign campaign;
    for (auto _ : state) {
        campaign.holding.CurrentText.clear(); // as the start sequence begins
        PlaceCampaignSet(campaign.holding, firstNameSlot);
        if (!campaign.holding.CurrentText.isEmpty() || !campaign.messages.messages.isEmpty())
            state.SkipWithError("the placement reported a failure");
    }
    if (!campaign.placed())
        state.SkipWithError("the files were not placed");
    state.SetBytesProcessed(state.iterations() * campaign.bytes);
}

} // namespace

BENCHMARK(baselinePlainCopyWithSync)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(placeCampaignSet)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
