// The workbench's tabs answer a change on the event loop, and a synthesis
// runs on a worker thread: a test runs the loop until nothing is left to
// compute, as a user would wait for the tab to be drawn.
#pragma once

#include <QCoreApplication>
#include <QTest>

namespace rx57::app {

template <typename Pending>
void SettleWhile(Pending pending)
{
    QCoreApplication::processEvents();
    if (!QTest::qWaitFor([&] { return !pending(); }, 60000))
        qFatal("the tab did not finish computing");
    // What its end posted: the layout of the plots drawn anew.
    QCoreApplication::processEvents();
}

}  // namespace rx57::app
