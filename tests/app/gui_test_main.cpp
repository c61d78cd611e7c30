#include "gui_test_main.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace rx57::test {

namespace {

// Filled before main by the test files' registrations, whatever their order.
std::map<std::string, GuiTestRun>& Registry()
{
    static std::map<std::string, GuiTestRun> tests;
    return tests;
}

}  // namespace

bool RegisterGuiTest(const char* name, GuiTestRun run)
{
    return Registry().emplace(name, std::move(run)).second;
}

}  // namespace rx57::test

int main(int argc, char** argv)
{
    const auto& tests = rx57::test::Registry();
    const auto test = argc > 1 ? tests.find(argv[1]) : tests.end();
    if (test == tests.end()) {
        std::fprintf(stderr, "usage: %s CLASS [Qt Test options and functions]\nclasses:", argv[0]);
        for (const auto& [name, run] : tests)
            std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // As QTEST_MAIN sets the application up.
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // Qt Test reads its own arguments after the program's name.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    return test->second(static_cast<int>(arguments.size()), arguments.data());
}
