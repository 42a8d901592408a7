// One registration and one review rename on a registry of 100,000 campaigns, end to end: the
// real windows, the handler of the button or double click (the list file rewritten and read
// back, the names list refilled and sorted) and the events that follow it. The windows shown
// are those the user sees at that point: the two setup pages, or the review and folder pages.
// saveAndReloadAlone is the list file's share of either edit.
#include "BenchSupport.h"
#include "support/GameFolderFixture.h"
#include "support/HoldingFixture.h"

#include "holding/RecordLayout.h"

#include "registry/ReadListFile.h"
#include "registry/SaveAndReload.h"
#include "screens/ProgramWindows.h"
#include "screens/WindowControls.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace tavrin;
using namespace tavrin::test;

namespace {

constexpr int campaignCount = 100000;

// The program's windows over shared state with a message recorder, the registry read in.
struct LoadedProgram : HoldingFixture
{
    LoadedProgram()
    {
        holding.GameFolder = bench::bigListFileFolder().folderText();
        holding.WorkFolder = holding.GameFolder;
        ReadListFile(holding);
        QCoreApplication::processEvents();
    }

    bool silent() const { return messages.messages.isEmpty(); }

    ProgramWindows windows{holding};
    MainControls form1{windows.main()};
    ReviewControls form2{&windows.review};
    EquipmentFilesControls form5{&windows.equipmentFiles};
};

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void registerOneCampaign(benchmark::State& state)
{
    auto program = std::make_unique<LoadedProgram>();
    program->windows.folder.show();
    program->windows.equipmentFiles.show();
    settle();
    const int before = program->form1.List1->count();
    bench::IterationTimer timer(state);
    static int titleNumber = 0; // titles stay unique over the runs of this benchmark
    int registered = 0;
    for (auto _ : state) {
        ++registered;
        program->form5.Text1->setText(QStringLiteral("Benchmark campaign %1").arg(++titleNumber));
        program->form5.Command3->click(); // "Assemble files", not timed
        settle();
        timer.start();
        program->form5.Command2->click(); // "Register files"
        settle();
        timer.stop();
    }
    if (!program->silent() || program->form1.List1->count() != before + registered)
        state.SkipWithError(("the registrations did not all go through silently: " +
                             program->messages.messages.join(" / ").toStdString())
                                .c_str());
}

void renameReviewedCampaign(benchmark::State& state)
{
    auto program = std::make_unique<LoadedProgram>();
    program->windows.review.show();
    program->windows.folder.show();
    program->holding.ReviewSlot = nameSlotOfRecord(campaignCount / 2);
    settle();
    bench::IterationTimer timer(state);
    int renamed = 0;
    for (auto _ : state) {
        program->form2.Text1->setText(QStringLiteral("Renamed campaign %1").arg(++renamed));
        timer.start();
        emit program->form2.Text1->doubleClicked();
        settle();
        timer.stop();
    }
    if (!program->silent() || program->form1.List1->count() < campaignCount + 1 ||
        program->holding.Slots(program->holding.ReviewSlot) !=
            QStringLiteral("Renamed campaign %1").arg(renamed))
        state.SkipWithError(("the renames did not all go through silently: " +
                             program->messages.messages.join(" / ").toStdString())
                                .c_str());
}

// The list file's part of either edit: the save and reread, the names list an unsorted list in
// memory.
void saveAndReloadAlone(benchmark::State& state)
{
    HoldingFixture fixture;
    FakeListBox titles(false);
    fixture.holding.controls.namesList = &titles;
    fixture.holding.GameFolder = bench::bigListFileFolder().folderText();
    ReadListFile(fixture.holding);
    bench::IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        SaveAndReload(fixture.holding);
        timer.stop();
    }
    if (!fixture.messages.messages.isEmpty() || titles.count() < campaignCount + 1)
        state.SkipWithError("the list file did not save and read back silently");
}

} // namespace

BENCHMARK(saveAndReloadAlone)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(registerOneCampaign)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(renameReviewedCampaign)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return tavrin::bench::runWithWidgets(argc, argv);
}
