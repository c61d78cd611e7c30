// Many Qt Test classes in one program, so that the workbench and the window
// are linked once for all of them, not once per class. Each test file ends
// with RX57_GUI_TEST(Class) instead of QTEST_MAIN(Class); the program runs
// the one class its first argument names, the rest of the command line
// going to Qt Test as usual, and CTest registers each class as a test of
// its own.
#pragma once

#include <QTest>
#include <functional>

namespace rx57::test {

using GuiTestRun = std::function<int(int argc, char** argv)>;

bool RegisterGuiTest(const char* name, GuiTestRun run);

}  // namespace rx57::test

#define RX57_GUI_TEST(TestObject)                                                                  \
    namespace {                                                                                    \
    const bool kRegistered##TestObject = rx57::test::RegisterGuiTest(#TestObject, [](int argc, char** argv) { \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    });                                                                                            \
    }
