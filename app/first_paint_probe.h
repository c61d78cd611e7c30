// For the start-up benchmark only: with RX57_QUIT_AFTER_FIRST_PAINT set in
// the environment, the program ends as soon as its window has been painted
// once, so that the time from exec to exit measures the start-up.
#pragma once

#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "after_first_paint.h"

namespace rx57::app {

struct FirstPaintProbe {
    // Watches `window` when the variable is set; does nothing otherwise.
    // Install it after any other AfterFirstPaint work: the filter installed
    // last sees the paint first, so the end is queued ahead of that work,
    // which is not start-up. Ending at once rather than quitting the loop:
    // a quit lets the rest of that pass of the event loop run, and with it
    // the work queued beside it. Nothing is left to save then.
    static void InstallIfAsked(QWidget& window)
    {
        if (qEnvironmentVariableIsSet("RX57_QUIT_AFTER_FIRST_PAINT"))
            AfterFirstPaint::Run(window, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
    }
};

}  // namespace rx57::app
