// Start-up to the main window, the splash's waits left out, as a whole program: bench_startup
// starts bench_startup_program (the program's own windows and start-up, the splash's waits cut
// to 1 ms each) in a game folder and waits until the main window has been painted and the
// program has ended. Each row runs in turns with its baseline, every figure from the started
// program (peak_MB its most memory):
// - startupProgramToMainWindow: 10,000 to 1,000,000 campaigns, against an empty window of the
//   toolkit shown by the same build;
// - startAfterPlaying: 100,000 and 1,000,000 campaigns that all name the game's Equip97.eqp,
//   Misc.txt and Names.txt, the game folder holding the last campaign's as an install left
//   them, against the fresh start of the same folder (the stock set in place); aim: within
//   10% of it;
// - startAfterPlaying/withoutNote: the same, the install's note of what it put there gone (as
//   after an install by an earlier version), so every campaign's files are looked at;
// - startWithLargeFileInstalled: one campaign, whose Equip97.eqp of 1 GB an install left in
//   the game folder, against the start of a folder with an empty list; aim: a peak less than
//   64 MB above it.
#include "BenchSupport.h"
#include "support/GameFolderFixture.h"

#include "gamefolder/InstalledFiles.h"
#include "platform/files/ErrorState.h"
#include "platform/files/FileFingerprint.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace tavrin;
using namespace tavrin::test;

namespace {

const QStringList stockFiles{"Equip97.eqp", "Equip97.txt", "Gui97.txt",
                             "Misc.txt",    "Panzer2.dat", "Names.txt"};
const QStringList playedFiles{"Equip97.eqp", "Misc.txt", "Names.txt"};
constexpr qint64 mebibyte = 1024 * 1024;

void makeStockSet(GameFolderFixture& folder)
{
    folder.makeStockSet();
    for (const QString& name : stockFiles) {
        folder.writeFile("SSI/" + name, QByteArray(64 * 1024, 's'));
        folder.writeFile(name, QByteArray(64 * 1024, 's'));
    }
}

// One game folder per registry size, made when first asked for and removed when the run ends.
const GameFolderFixture& gameFolder(int campaigns)
{
    static std::map<int, std::unique_ptr<GameFolderFixture>> folders;
    std::unique_ptr<GameFolderFixture>& folder = folders[campaigns];
    if (!folder) {
        folder = std::make_unique<GameFolderFixture>();
        folder->writeListFileBytes(bench::makeListFile(campaigns, 4));
        makeStockSet(*folder);
    }
    return *folder;
}

// A game folder of campaigns that each name the played files in a folder of their own (only the
// last one's are on the disk), and the note an install of the last one leaves.
struct PlayedFolder
{
    explicit PlayedFolder(int campaigns)
    {
        makeStockSet(folder);
        QByteArray items = '"' + QByteArray::number(2 + 10 * qint64(campaigns)) + "\"\r\n";
        const QByteArray campaignsFolder = folder.folderText().toLocal8Bit() + "\\Campaigns\\C";
        for (int c = 0; c < campaigns; ++c) {
            items += "\"Campaign number " + QByteArray::number(c) + ", 1944\"\r\n";
            for (const QString& name : playedFiles)
                items += '"' + campaignsFolder + QByteArray::number(c) + '\\' + name.toLatin1() +
                         "\"\r\n";
            items += QByteArray("\"\"\r\n").repeated(9 - playedFiles.size());
        }
        folder.writeListFileBytes(items + "\"\"\r\n");
        InstalledFiles note(folder.folderText());
        for (const QString& name : playedFiles) {
            const QByteArray bytes = played(name);
            folder.writeFile(QStringLiteral("Campaigns/C%1/").arg(campaigns - 1) + name, bytes);
            note.note(name, fingerprintOf(folder.fileSystemPath(name), bytes));
        }
        ErrorState error;
        note.save(error);
        noteBytes = folder.readFile("Tavrin-installed.txt");
    }

    static QByteArray played(const QString& name)
    {
        return "played " + name.toLatin1().repeated(4096);
    }

    void leaveFresh()
    {
        for (const QString& name : playedFiles)
            folder.writeFile(name, QByteArray(64 * 1024, 's'));
    }
    void leavePlayed(bool withNote)
    {
        for (const QString& name : playedFiles)
            folder.writeFile(name, played(name));
        if (withNote)
            folder.writeFile("Tavrin-installed.txt", noteBytes);
        else
            QFile::remove(folder.fileSystemPath("Tavrin-installed.txt"));
    }

    GameFolderFixture folder;
    QByteArray noteBytes;
};

PlayedFolder& playedFolder(int campaigns)
{
    static std::map<int, std::unique_ptr<PlayedFolder>> folders;
    std::unique_ptr<PlayedFolder>& folder = folders[campaigns];
    if (!folder)
        folder = std::make_unique<PlayedFolder>(campaigns);
    return *folder;
}

QString startupProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath("bench_startup_program");
}

// Runs the program in the folder to its end; false when it did not end cleanly.
bench::MeasuredRun program(const QString& folder, const QStringList& arguments = {})
{
    return [folder, arguments](double& peakMegabytes) {
        QProcess program;
        program.setWorkingDirectory(folder);
        program.start(startupProgram(), arguments);
        if (!program.waitForFinished(300000) || program.exitStatus() != QProcess::NormalExit ||
            program.exitCode() != 0)
            return false;
        peakMegabytes = program.readAllStandardOutput().trimmed().toDouble();
        return true;
    };
}

void startupProgramToMainWindow(benchmark::State& state)
{
    bench::Interleaved runs;
    runs.baseline = program(gameFolder(10000).fileSystemPath(), {"--empty-window"});
    runs.job = program(gameFolder(static_cast<int>(state.range(0))).fileSystemPath());
    bench::runInterleaved(state, runs);
}

void startAfterPlaying(benchmark::State& state, bool withNote)
{
    PlayedFolder& played = playedFolder(static_cast<int>(state.range(0)));
    bench::Interleaved runs;
    runs.beforeBaseline = [&] { played.leaveFresh(); };
    runs.baseline = program(played.folder.fileSystemPath());
    runs.beforeJob = [&played, withNote] { played.leavePlayed(withNote); };
    runs.job = program(played.folder.fileSystemPath());
    bench::runInterleaved(state, runs);
}

// A file of the size that holds nothing but a few bytes at its end.
bool writeLargeFile(const QString& path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size - 3) && file.seek(size - 3) &&
           file.write("end") == 3;
}

void startWithLargeFileInstalled(benchmark::State& state)
{
    static GameFolderFixture empty;
    static GameFolderFixture large;
    static bool made = false;
    const qint64 size = 1024 * mebibyte;
    if (!made) {
        made = true;
        makeStockSet(empty);
        empty.writeListFile({"2", ""});
        makeStockSet(large);
        QDir().mkpath(large.fileSystemPath("Big"));
        const QString campaignFile = large.fileSystemPath("Big/Equip97.eqp");
        writeLargeFile(campaignFile, size);
        large.writeListFile(
            {"12", "Big", large.pathText("Big/Equip97.eqp"), "", "", "", "", "", "", "", "", ""});
        InstalledFiles note(large.folderText());
        note.note("Equip97.eqp", {true, size, *contentHashOfFile(campaignFile, size)});
        ErrorState error;
        note.save(error);
    }
    bench::Interleaved runs;
    runs.baseline = program(empty.fileSystemPath());
    runs.beforeJob = [&] { writeLargeFile(large.fileSystemPath("Equip97.eqp"), size); };
    runs.job = program(large.fileSystemPath());
    bench::runInterleaved(state, runs);
}

} // namespace

BENCHMARK(startupProgramToMainWindow)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(300000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Several turns a repetition: the two differ by a few copies, less than a loaded machine's
// swings between single turns.
BENCHMARK_CAPTURE(startAfterPlaying, withNote, true)
    ->Arg(100000)
    ->Arg(1000000)
    ->MinTime(3.0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startAfterPlaying, withoutNote, false)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(startWithLargeFileInstalled)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The offscreen platform it sets is inherited by the started programs.
    return tavrin::bench::runWithWidgets(argc, argv);
}
