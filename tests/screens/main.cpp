/*
 * Runs the registered tests under one QApplication, which widgets need.
 */
#include "support/TestMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return tavrin::test::runRegisteredTests(argc, argv);
}
