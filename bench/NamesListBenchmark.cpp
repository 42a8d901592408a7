// The names list filled through the real sorted list widget, against the same titles added to
// an unsorted QListWidget, with an item of the same kind, and sorted once. Filling must stay
// within twice the baseline: sorted inserts one by one would be quadratic.
#include "BenchSupport.h"
#include "support/HoldingFixture.h"

#include "platform/qt/ListWidgets.h"
#include "registry/NamesList.h"

#include <QListWidget>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <random>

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

// A registry of the given titles and its pending record.
struct TitlesRegistry : HoldingFixture
{
    explicit TitlesRegistry(const QStringList& titles)
    {
        holding.SlotCount = 2 + 10 * titles.size();
        holding.SlotLimit = holding.SlotCount + 10;
        holding.Slots.makeAnew(holding.SlotLimit);
        for (qsizetype r = 0; r < titles.size(); ++r)
            holding.Slots.set(2 + 10 * r, titles[r]);
    }
};

void baselineUnsortedListSortedOnce(benchmark::State& state)
{
    QStringList titles = makeTitles(static_cast<int>(state.range(0)));
    titles.append(QString()); // the pending record's title
    QListWidget list;
    for (auto _ : state) {
        list.clear();
        for (const QString& title : titles)
            list.addItem(new CollatedListItem(title));
        list.sortItems();
    }
    if (list.count() != titles.size())
        state.SkipWithError("not every title was listed");
    state.SetItemsProcessed(state.iterations() * titles.size());
}

void fillNamesListIntoSortedListWidget(benchmark::State& state)
{
    const QStringList titles = makeTitles(static_cast<int>(state.range(0)));
    TitlesRegistry registry(titles);
    SortedListWidget list;
    registry.holding.controls.namesList = &list;
    for (auto _ : state) {
        list.clear();
        FillNamesList(registry.holding);
    }
    if (list.count() != titles.size() + 1 || !list.itemText(0).isEmpty())
        state.SkipWithError("the names list does not hold every title, the empty one first");
    state.SetItemsProcessed(state.iterations() * (titles.size() + 1));
}

} // namespace

BENCHMARK(baselineUnsortedListSortedOnce)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(fillNamesListIntoSortedListWidget)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return tavrin::bench::runWithWidgets(argc, argv);
}
