/*
 * Computes one analysis at a time and keeps at most one more waiting in next_. Start launches a
 * request or parks it, and Finished, back on the event loop, launches the parked one or delivers
 * the outcome.
 */
#include "tolerance_run.h"

#include <QtConcurrent/QtConcurrentRun>
#include <utility>

namespace rx57::app {

ToleranceRun::ToleranceRun(std::function<void(const Outcome&)> finished, QObject* parent)
    : QObject(parent), finished_(std::move(finished))
{
    connect(&watcher_, &QFutureWatcher<Outcome>::finished, this, [this] { Finished(); });
}

ToleranceRun::~ToleranceRun()
{
    next_.reset();
    watcher_.disconnect(this);
    // Set before the wait, which would otherwise last as long as the whole analysis.
    if (progress_)
        progress_->cancel = true;
    watcher_.waitForFinished();
}

int ToleranceRun::Start(tolerance::Request request)
{
    wanted_ = true;
    Numbered next{++lastRun_, std::move(request)};
    // Tests running_ and not wanted_: after Cancel() a task may still be winding down.
    if (!running_) {
        Launch(std::move(next));
        return lastRun_;
    }
    progress_->cancel = true;
    next_ = std::move(next);
    return lastRun_;
}

void ToleranceRun::Cancel()
{
    wanted_ = false;
    next_.reset();
    if (running_)
        progress_->cancel = true;
}

ToleranceRun::ProgressReport ToleranceRun::Progress() const
{
    return {computing_, progress_ ? progress_->done.load() : 0};
}

void ToleranceRun::Launch(Numbered next)
{
    running_ = true;
    // Numbered at launch, not in Start, so that it always matches progress_.
    computing_ = next.run;
    // A new object for each run, so an earlier cancel flag or count does not carry over.
    progress_ = std::make_shared<tolerance::Progress>();
    // The task owns its copies: nothing of the tab is touched off the event loop.
    watcher_.setFuture(QtConcurrent::run([request = std::move(next.request), progress = progress_] {
        // 0: oneTBB takes every core; the outcome is the same on any number.
        return tolerance::Analyse(request, 0, progress.get());
    }));
}

void ToleranceRun::Finished()
{
    running_ = false;
    if (next_) {
        Numbered next = std::move(*next_);
        next_.reset();
        Launch(std::move(next));
        return;
    }
    if (!wanted_)
        return;
    wanted_ = false;
    finished_(watcher_.result());
}

}  // namespace rx57::app
