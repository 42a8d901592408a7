// Installing a campaign of nine files of 2 MB each, against copying the same bytes with a
// plain read and write, each file flushed to the disk as the install's atomic copy does. The
// install should take at most one and a half times as long.
#include "BenchSupport.h"
#include "support/GameFolderFixture.h"
#include "support/HoldingFixture.h"

#include "gamefolder/InstallCampaign.h"
#include "registry/ReadListFile.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <random>

using namespace tavrin;
using namespace tavrin::test;

namespace {

constexpr int fileCount = 9;
constexpr qsizetype fileSize = 2 * 1024 * 1024;

QByteArray fileContent(int seed)
{
    std::mt19937 random(static_cast<unsigned>(seed));
    QByteArray bytes(fileSize, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

// A game folder whose one registered campaign has nine large files in a folder of its own,
// picked in the names list.
struct LargeCampaign : HoldingFixture
{
    LargeCampaign()
    {
        holding.GameFolder = folder.folderText();
        folder.makeStockSet();
        QStringList items{"12", "Large campaign"};
        for (int i = 0; i < fileCount; ++i) {
            const QString name = QStringLiteral("Map%1.shp").arg(i);
            items.append(folder.writeFile("Large/" + name, fileContent(i)));
            sources.append(folder.fileSystemPath("Large/" + name));
            targets.append(folder.fileSystemPath(name));
        }
        items.append(QString());
        folder.writeListFile(items);
        ReadListFile(holding);
        namesList.select(QStringLiteral("Large campaign"));
    }

    bool installed() const
    {
        for (int i = 0; i < fileCount; ++i) {
            if (folder.readFile(QStringLiteral("Map%1.shp").arg(i)) != fileContent(i))
                return false;
        }
        return true;
    }

    GameFolderFixture folder;
    QStringList sources;
    QStringList targets;
};

void baselinePlainCopyWithSync(benchmark::State& state)
{
    LargeCampaign campaign;
    for (auto _ : state) {
        for (int i = 0; i < fileCount; ++i) {
            QFile source(campaign.sources[i]);
            if (!source.open(QIODevice::ReadOnly) ||
                !bench::writeAndSync(campaign.targets[i], source.readAll()))
                state.SkipWithError("a plain copy failed");
        }
    }
    if (!campaign.installed())
        state.SkipWithError("the files were not copied");
    state.SetBytesProcessed(state.iterations() * fileCount * fileSize);
}

void installCampaign(benchmark::State& state)
{
    LargeCampaign campaign;
    for (auto _ : state) {
        InstallCampaign(campaign.holding);
        if (!campaign.holding.CurrentText.isEmpty() || !campaign.messages.messages.isEmpty())
            state.SkipWithError("the install reported a failure");
    }
    if (!campaign.installed())
        state.SkipWithError("the files were not installed");
    state.SetBytesProcessed(state.iterations() * fileCount * fileSize);
}

} // namespace

BENCHMARK(baselinePlainCopyWithSync)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(installCampaign)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    // The install asks the application for the program's own path, as the program does.
    return tavrin::bench::runWithWidgets(argc, argv);
}
