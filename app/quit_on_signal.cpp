#include "quit_on_signal.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstddef>
#include <iterator>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace rx57::app {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Written by the handler, read in the event loop: a signal handler may call
// write() and nothing of Qt's.
int wakeUpWriteEnd = -1;

void WakeEventLoop(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up; nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t written = ::write(wakeUpWriteEnd, &byte, 1);
    errno = savedErrno;
}

}  // namespace

bool QuitOnTerminationSignals(QCoreApplication& application)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    wakeUpWriteEnd = ends[1];

    auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [readEnd = ends[0]] {
        char bytes[16];
        while (::read(readEnd, bytes, sizeof bytes) > 0) {
        }
        QCoreApplication::quit();
    });

    struct sigaction action {};
    action.sa_handler = WakeEventLoop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    struct sigaction previous[std::size(kSignals)] {};
    for (std::size_t index = 0; index < std::size(kSignals); ++index) {
        const int signal = kSignals[index];
        bool installed = ::sigaction(signal, nullptr, &previous[index]) == 0;
        // A signal ignored when we start (nohup, a background job) stays ignored.
        if (installed && previous[index].sa_handler != SIG_IGN)
            installed = ::sigaction(signal, &action, nullptr) == 0;
        if (!installed) {
            for (std::size_t undo = 0; undo < index; ++undo)
                ::sigaction(kSignals[undo], &previous[undo], nullptr);
            delete notifier;
            ::close(ends[0]);
            ::close(ends[1]);
            wakeUpWriteEnd = -1;
            return false;
        }
    }
    return true;
}

}  // namespace rx57::app
