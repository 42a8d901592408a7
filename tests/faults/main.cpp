#include "support/RedirectedDataFolder.h"
#include "support/TestMain.h"
#include "support/Unprivileged.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    // The copies kept against a crash during an in-place save go to the user's data folder;
    // the unprivileged user of some tests has none of its own, so give every user one here.
    const tavrin::test::RedirectedDataFolder dataHome;
    tavrin::test::openToEveryone(dataHome.path());
    QCoreApplication app(argc, argv);
    return tavrin::test::runRegisteredTests(argc, argv);
}
