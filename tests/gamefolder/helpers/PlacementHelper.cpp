// Places the campaign of the given title into the game folder given, as Start does ("place"),
// or takes a placed set out, as a start does ("takeout"). Given a step number above 0, it
// stops right after that step as a kill would: no destructor runs and nothing is cleaned up.
// Exits 0 when it ran to the end without a message, 3 when it stopped, 1 otherwise.
#include "support/HoldingFixture.h"

#include "gamefolder/PlacedSet.h"
#include "holding/RecordLayout.h"
#include "registry/ReadListFile.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    tavrin::test::HoldingFixture f;
    f.holding.GameFolder = QString::fromLocal8Bit(argv[1]);
    tavrin::ReadListFile(f.holding);
    const bool placing = std::strcmp(argv[2], "place") == 0;
    const long stopAfter = std::strtol(argv[3], nullptr, 10);
    long steps = 0;
    const tavrin::PlacementStep step = [&] {
        if (++steps == stopAfter)
            std::_Exit(3);
    };
    if (placing) {
        if (argc < 5)
            return 2;
        const tavrin::SlotIndex nameSlot = tavrin::findRecord(
            f.holding.Slots, QString::fromLocal8Bit(argv[4]), f.holding.SlotLimit);
        f.holding.CurrentText.clear(); // the read leaves the count there
        tavrin::PlaceCampaignSet(f.holding, nameSlot, step);
        if (!f.holding.CurrentText.isEmpty())
            f.messages.show(f.holding.CurrentText);
    } else {
        tavrin::TakeOutPlacedSet(f.holding, step);
    }
    for (const QString& message : f.messages.messages)
        std::printf("message: %s\n", qPrintable(message));
    return f.messages.messages.isEmpty() ? 0 : 1;
}
