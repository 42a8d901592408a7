// The names list filled through the real sorted list view from the registry, against the least
// work any sorted fill of a list view needs: the titles sorted by code (no people order) and
// handed to a plain QStringListModel in one call. The report's ratio is fill time over baseline
// time. Beside them, the way the list was filled before, for comparison in the same run: each
// title's QCollator sort key, an index sort, and one QListWidget item per title. The Windows
// round sets the Windows build's fill beside the Linux build's.
#include "BenchSupport.h"
#include "support/HoldingFixture.h"

#include "platform/qt/SortedListView.h"
#include "registry/NamesList.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QListView>
#include <QListWidget>
#include <QStringList>
#include <QStringListModel>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// Titles as people give them: names, numbers, years, mixed case, a few accents.
QStringList makeTitles(int count)
{
    const QStringList names{QStringLiteral("Zestorer"),       QStringLiteral("Adler"),
                            QStringLiteral("Barbarossa"),     QStringLiteral("bulge"),
                            QStringLiteral("Kursk"),          QStringLiteral("Market Garden"),
                            QStringLiteral("Overlord"),       QStringLiteral("torch"),
                            QStringLiteral("Husky"),          QStringLiteral("Crusader"),
                            QStringLiteral("Seel\u00F6we"),   QStringLiteral("Bagration"),
                            QStringLiteral("Ardennes"),       QStringLiteral("\u00C9lan"),
                            QStringLiteral("K\u00F6nigsberg")};
    std::mt19937 random(1944);
    QStringList titles;
    titles.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString& name = names[static_cast<qsizetype>(random() % names.size())];
        titles.append(QStringLiteral("%1 %2, %3")
                          .arg(name)
                          .arg(random() % 5000)
                          .arg(1939 + static_cast<int>(random() % 7)));
    }
    return titles;
}

// A registry of the given titles and its pending record, its texts packed as the list file's
// reader leaves them.
struct TitlesRegistry : HoldingFixture
{
    explicit TitlesRegistry(const QStringList& titles)
    {
        holding.SlotCount = 2 + 10 * titles.size();
        holding.SlotLimit = holding.SlotCount + 10;
        PackedTexts packed;
        packed.appendEmpty(2);
        for (const QString& title : titles) {
            packed.append(title);
            packed.appendEmpty(9);
        }
        holding.Slots.adopt(std::move(packed), holding.SlotLimit);
    }
};

void baselineCodeOrderIntoListModel(benchmark::State& state)
{
    QStringList titles = makeTitles(static_cast<int>(state.range(0)));
    titles.append(QString()); // the pending record's title
    QStringListModel model;
    QListView list;
    list.setModel(&model);
    bench::IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        model.setStringList({});
        QStringList sorted = titles;
        std::sort(sorted.begin(), sorted.end());
        model.setStringList(sorted);
        timer.stop();
    }
    bench::keepBaseline("names" + std::to_string(state.range(0)), timer);
    if (model.rowCount() != titles.size())
        state.SkipWithError("not every title was listed");
    state.SetItemsProcessed(state.iterations() * titles.size());
}

void collatorKeysIntoListWidgetItems(benchmark::State& state)
{
    QStringList titles = makeTitles(static_cast<int>(state.range(0)));
    titles.append(QString());
    QCollator collator(QLocale(QLocale::English));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    QListWidget list;
    bench::IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        list.clear();
        std::vector<QCollatorSortKey> keys;
        keys.reserve(static_cast<std::size_t>(titles.size()));
        for (const QString& title : titles)
            keys.push_back(collator.sortKey(title));
        std::vector<std::size_t> order(keys.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });
        QStringList sorted;
        sorted.reserve(titles.size());
        for (const std::size_t index : order)
            sorted.append(titles[static_cast<qsizetype>(index)]);
        list.addItems(sorted);
        timer.stop();
    }
    if (list.count() != titles.size())
        state.SkipWithError("not every title was listed");
    bench::reportRatio(state, "names" + std::to_string(state.range(0)),
                       timer.secondsPerIteration());
    state.SetItemsProcessed(state.iterations() * titles.size());
}

// The first fill, into a list that has never held these titles.
void fillNamesListIntoSortedListView(benchmark::State& state)
{
    const QStringList titles = makeTitles(static_cast<int>(state.range(0)));
    TitlesRegistry registry(titles);
    bench::IterationTimer timer(state);
    bool complete = true;
    for (auto _ : state) {
        auto list = std::make_unique<SortedListView>();
        registry.holding.controls.namesList = list.get();
        timer.start();
        FillNamesList(registry.holding);
        timer.stop();
        complete &= list->count() == titles.size() + 1 && list->itemText(0).isEmpty();
        registry.holding.controls.namesList = &registry.namesList;
    }
    if (!complete)
        state.SkipWithError("the names list does not hold every title, the empty one first");
    bench::reportRatio(state, "names" + std::to_string(state.range(0)),
                       timer.secondsPerIteration());
    state.SetItemsProcessed(state.iterations() * (titles.size() + 1));
}

// The refill after a registration or a review edit: the list cleared and filled again with one
// title changed.
void refillNamesListAfterAnEdit(benchmark::State& state)
{
    const QStringList titles = makeTitles(static_cast<int>(state.range(0)));
    TitlesRegistry registry(titles);
    SortedListView list;
    registry.holding.controls.namesList = &list;
    FillNamesList(registry.holding);
    bench::IterationTimer timer(state);
    int edits = 0;
    for (auto _ : state) {
        registry.holding.Slots.set(2 + 10 * (titles.size() / 2),
                                   QStringLiteral("Edited %1").arg(++edits));
        timer.start();
        list.clear();
        FillNamesList(registry.holding);
        timer.stop();
    }
    if (list.count() != titles.size() + 1 || !list.itemText(0).isEmpty())
        state.SkipWithError("the names list does not hold every title, the empty one first");
    bench::reportRatio(state, "names" + std::to_string(state.range(0)),
                       timer.secondsPerIteration());
    state.SetItemsProcessed(state.iterations() * (titles.size() + 1));
}

} // namespace

BENCHMARK(baselineCodeOrderIntoListModel)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(collatorKeysIntoListWidgetItems)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(fillNamesListIntoSortedListView)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(refillNamesListAfterAnEdit)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return tavrin::bench::runWithWidgets(argc, argv);
}
