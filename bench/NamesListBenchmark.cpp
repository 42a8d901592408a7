// The names list filled through the real sorted list view from the registry, against the least
// work any sorted fill of a list view needs: the titles sorted by code (no people order) and
// handed to a plain QStringListModel in one call, run in turns with each row. The report's ratio
// is fill time over baseline time. Beside them, the way the list was filled before: each
// title's QCollator sort key, an index sort, and one QListWidget item per title. The Windows
// round sets the Windows build's fill beside the Linux build's.
#include "BenchSupport.h"
#include "support/HoldingFixture.h"

#include "holding/RecordLayout.h"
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

// The least work of a sorted fill: the titles sorted by code into a plain list model.
class CodeOrderFill
{
public:
    explicit CodeOrderFill(int count) : m_titles(makeTitles(count))
    {
        m_titles.append(QString()); // the pending record's title
        m_list.setModel(&m_model);
    }

    bench::MeasuredRun run()
    {
        return bench::inThisProcess([this] {
            m_model.setStringList({});
            QStringList sorted = m_titles;
            std::sort(sorted.begin(), sorted.end());
            m_model.setStringList(sorted);
            return m_model.rowCount() == m_titles.size();
        });
    }

private:
    QStringList m_titles;
    QStringListModel m_model;
    QListView m_list;
};

void collatorKeysIntoListWidgetItems(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    CodeOrderFill baseline(count);
    QStringList titles = makeTitles(count);
    titles.append(QString());
    QCollator collator(QLocale(QLocale::English));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    QListWidget list;
    bench::Interleaved runs;
    runs.baseline = baseline.run();
    runs.job = bench::inThisProcess([&] {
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
        return list.count() == titles.size();
    });
    bench::runInterleaved(state, runs);
    state.SetItemsProcessed(state.iterations() * titles.size());
}

// The first fill, into a list that has never held these titles.
void fillNamesListIntoSortedListView(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    CodeOrderFill baseline(count);
    TitlesRegistry registry(makeTitles(count));
    std::unique_ptr<SortedListView> list;
    bench::Interleaved runs;
    runs.baseline = baseline.run();
    runs.beforeJob = [&] {
        list = std::make_unique<SortedListView>();
        registry.holding.controls.namesList = list.get();
    };
    runs.job = bench::inThisProcess([&] {
        FillNamesList(registry.holding);
        return list->count() == count + 1 && list->itemText(0).isEmpty();
    });
    bench::runInterleaved(state, runs);
    state.SetItemsProcessed(state.iterations() * (count + 1));
}

// The refill after a registration or a review edit: the list cleared and filled again with one
// title changed.
void refillNamesListAfterAnEdit(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    CodeOrderFill baseline(count);
    TitlesRegistry registry(makeTitles(count));
    SortedListView list;
    registry.holding.controls.namesList = &list;
    FillNamesList(registry.holding);
    int edits = 0;
    bench::Interleaved runs;
    runs.baseline = baseline.run();
    runs.beforeJob = [&] {
        registry.holding.Slots.set(nameSlotOfRecord(count / 2),
                                   QStringLiteral("Edited %1").arg(++edits));
    };
    runs.job = bench::inThisProcess([&] {
        list.clear();
        FillNamesList(registry.holding);
        return list.count() == count + 1 && list.itemText(0).isEmpty();
    });
    bench::runInterleaved(state, runs);
    state.SetItemsProcessed(state.iterations() * (count + 1));
}

} // namespace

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
