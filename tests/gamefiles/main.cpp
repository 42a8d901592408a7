/*
 * Runs the registered tests inside a Qt core application.
 */
#include "support/TestMain.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return tavrin::test::runRegisteredTests(argc, argv);
}
