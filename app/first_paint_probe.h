// For the start-up benchmark only: with RX57_QUIT_AFTER_FIRST_PAINT set in
// the environment, the program quits as soon as its window has been painted
// once, so that the time from exec to exit measures the start-up.
#pragma once

#include <QCoreApplication>
#include <QWidget>

#include "after_first_paint.h"

namespace rx57::app {

struct FirstPaintProbe {
    // Watches `window` when the variable is set; does nothing otherwise.
    // Install it after any other AfterFirstPaint work: the filter installed
    // last sees the paint first, so the quit is queued ahead of that work,
    // which is not start-up.
    static void InstallIfAsked(QWidget& window)
    {
        if (qEnvironmentVariableIsSet("RX57_QUIT_AFTER_FIRST_PAINT"))
            AfterFirstPaint::Run(window, &QCoreApplication::quit);
    }
};

}  // namespace rx57::app
