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

    // `finished` gets the outcome of the last request started, unless it was cancelled.
    explicit ToleranceRun(std::function<void(const Outcome&)> finished, QObject* parent = nullptr);
    // Cancels and waits, so that no build outlives the window.
    ~ToleranceRun() override;

    void Start(tolerance::Request request);
    void Cancel();

    // The outcome of a request is still to come.
    bool Busy() const { return wanted_; }
    // Builds done of the one running, of Trials().
    int Done() const;
    int Trials() const { return trials_; }

private:
    void Launch(tolerance::Request request);
    void Finished();

    std::function<void(const Outcome&)> finished_;
    QFutureWatcher<Outcome> watcher_;
    // Shared with the task, which may still read it while a cancelled run winds down.
    std::shared_ptr<tolerance::Progress> progress_;
    bool running_ = false;
    bool wanted_ = false;
    std::optional<tolerance::Request> next_;
    int trials_ = 0;
};

}  // namespace rx57::app
