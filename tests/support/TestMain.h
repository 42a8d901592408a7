#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace tavrin::test {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

// Test classes register themselves; the executable's main runs them all, or those named on its
// command line before the QtTest options (tst_registry ListFileTest -v2).
bool registerTestClass(const char* name, TestFactory factory);

int runRegisteredTests(int argc, char** argv);

} // namespace tavrin::test

#define TAVRIN_REGISTER_TEST(Class)                                                                \
    namespace {                                                                                    \
    const bool Class##Registered = ::tavrin::test::registerTestClass(                              \
        #Class, [] { return std::unique_ptr<QObject>(new Class); });                               \
    }
