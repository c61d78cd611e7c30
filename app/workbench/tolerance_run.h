// One tolerance analysis at a time on Qt Concurrent's pool, away from the
// event loop. A new request cancels the one running, and the new one starts
// only once that has stopped: two would share the cores, and the
// cancelled one's outcome is never delivered.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "calc/tolerance/tolerance.h"

namespace rx57::app {

class ToleranceRun : public QObject {
public:
    using Outcome = std::variant<tolerance::Analysis, tolerance::Problem>;

    // Builds done, and of which request: while a cancelled run winds down,
    // the builds counted are still its own, not those of the one asked next.
    struct ProgressReport {
        int run = 0;  // as Start() numbered it; 0 before any
        int done = 0;
    };

    // `finished` gets the outcome of the last request started, unless it was cancelled.
    explicit ToleranceRun(std::function<void(const Outcome&)> finished, QObject* parent = nullptr);
    // Cancels and waits, so that no build outlives the window.
    ~ToleranceRun() override;

    // The number of this request, which its progress reports carry.
    int Start(tolerance::Request request);
    void Cancel();

    // The outcome of a request is still to come.
    bool Busy() const { return wanted_; }
    // Of the request computing now, which need not be the last one started.
    ProgressReport Progress() const;
    int RunsStarted() const { return lastRun_; }

private:
    struct Numbered {
        int run;
        tolerance::Request request;
    };

    void Launch(Numbered next);
    void Finished();

    std::function<void(const Outcome&)> finished_;
    QFutureWatcher<Outcome> watcher_;
    // Shared with the task, which may still read it while a cancelled run winds down.
    std::shared_ptr<tolerance::Progress> progress_;
    bool running_ = false;
    bool wanted_ = false;
    std::optional<Numbered> next_;
    int lastRun_ = 0;
    int computing_ = 0;
};

}  // namespace rx57::app
