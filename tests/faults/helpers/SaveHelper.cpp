// Reads the list file of the game folder given as its argument, renames its first campaign and
// saves, as a review rename does; the crash tests kill it in the middle.
#include "support/HoldingFixture.h"

#include "registry/ReadListFile.h"
#include "registry/SaveAndReload.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavrin")); // the program's data folder
    if (argc < 2)
        return 2;
    tavrin::test::HoldingFixture f;
    f.holding.GameFolder = QString::fromLocal8Bit(argv[1]);
    tavrin::ReadListFile(f.holding);
    std::printf("read\n");
    std::fflush(stdout);
    f.holding.Slots.set(2, QStringLiteral("Saved title"));
    tavrin::SaveAndReload(f.holding);
    return f.messages.messages.isEmpty() ? 0 : 1;
}
