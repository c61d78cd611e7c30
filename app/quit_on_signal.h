// Ends the event loop on SIGTERM, SIGINT and SIGHUP instead of dying in the
// middle of it: a logout or a Ctrl+C in the terminal then runs the same
// orderly shutdown as closing the window (destructors, buffered output, and
// in the sanitized build the leak check at exit).
#pragma once

#include <QCoreApplication>

namespace rx57::app {

// Returns false, leaving the default actions in place, when the wake-up pipe
// or a handler cannot be set up. Call once, after `application` exists.
bool QuitOnTerminationSignals(QCoreApplication& application);

}  // namespace rx57::app
