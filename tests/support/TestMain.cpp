/*
 * Collects test classes by name during static initialization, then creates and runs them one after
 * another, each with its own QTest::qExec call.
 */
#include "TestMain.h"

#include <QCoreApplication>
#include <QTest>

#include <map>
#include <string>
#include <vector>

namespace tavrin::test {

namespace {
std::map<std::string, TestFactory>& registry()
{
    // Built on the first call, so registering works in whatever order the source files are
    // initialized.
    static std::map<std::string, TestFactory> classes;
    return classes;
}
} // namespace

bool registerTestClass(const char* name, TestFactory factory)
{
    // emplace keeps the first factory when a name is registered twice.
    registry().emplace(name, std::move(factory));
    return true;
}

int runRegisteredTests(int argc, char** argv)
{
    std::vector<std::string> chosen;
    std::vector<char*> qtestArguments{argv[0]};
    for (int i = 1; i < argc; ++i) {
        // Anything that is not a registered name goes to QtTest, a misspelt class name included.
        if (registry().count(argv[i]))
            chosen.emplace_back(argv[i]);
        else
            qtestArguments.push_back(argv[i]);
    }
    int failures = 0;
    // The map runs the classes in order of name, not in that of the command line.
    for (const auto& [name, factory] : registry()) {
        if (!chosen.empty() && std::find(chosen.begin(), chosen.end(), name) == chosen.end())
            continue;
        std::unique_ptr<QObject> testObject = factory();
        failures += QTest::qExec(testObject.get(), static_cast<int>(qtestArguments.size()),
                                 qtestArguments.data());
    }
    // A count used as exit code could wrap: 256 failures would read as 0 on Unix.
    return failures == 0 ? 0 : 1;
}

} // namespace tavrin::test
