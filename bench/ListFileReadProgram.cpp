// Reads the list file of the game folder it is started in, as the start-up load does, into the
// store and an in-memory names list, and ends; with --nothing it ends at once, for the base
// that the program and its toolkit take before any list file. Started by bench_memory, which
// takes its peak memory from outside.
#include "support/HoldingFixture.h"

#include "registry/ReadListFile.h"

#include <QCoreApplication>
#include <QDir>

#include <cstring>

using namespace tavrin;
using namespace tavrin::test;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--nothing") == 0)
        return 0;
    HoldingFixture fixture;
    fixture.holding.GameFolder = QDir::currentPath();
    ReadListFile(fixture.holding);
    return fixture.holding.listFile.unreadable ? 1 : 0;
}
