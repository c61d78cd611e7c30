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
    if (progress_)
        progress_->cancel = true;
    watcher_.waitForFinished();
}

void ToleranceRun::Start(tolerance::Request request)
{
    wanted_ = true;
    if (!running_) {
        Launch(std::move(request));
        return;
    }
    progress_->cancel = true;
    next_ = std::move(request);
}

void ToleranceRun::Cancel()
{
    wanted_ = false;
    next_.reset();
    if (running_)
        progress_->cancel = true;
}

int ToleranceRun::Done() const { return progress_ ? progress_->done.load() : 0; }

void ToleranceRun::Launch(tolerance::Request request)
{
    running_ = true;
    trials_ = request.trials;
    progress_ = std::make_shared<tolerance::Progress>();
    // The task owns its copies: nothing of the tab is touched off the event loop.
    watcher_.setFuture(QtConcurrent::run([request = std::move(request), progress = progress_] {
        // 0: oneTBB takes every core; the outcome is the same on any number.
        return tolerance::Analyse(request, 0, progress.get());
    }));
}

void ToleranceRun::Finished()
{
    running_ = false;
    if (next_) {
        tolerance::Request request = std::move(*next_);
        next_.reset();
        Launch(std::move(request));
        return;
    }
    if (!wanted_)
        return;
    wanted_ = false;
    finished_(watcher_.result());
}

}  // namespace rx57::app
