#include "study_run.h"

#include <QtConcurrent/QtConcurrentRun>
#include <utility>

namespace rx57::app {

namespace {

// The synthesis of `done` serves `next` as well when both ask for the same
// filter and only the parts, the matching or the span differ.
void TakeSynthesis(study::DesignSource& next, const study::DesignSource& done, const study::DesignStudy& studied)
{
    auto* waiting = std::get_if<study::SynthesisRequest>(&next);
    const auto* ran = std::get_if<study::SynthesisRequest>(&done);
    if (waiting && ran && !waiting->synthesized && waiting->inputs == ran->inputs)
        waiting->synthesized = studied.synthesis;
}

}  // namespace

StudyRun::StudyRun(std::function<void(study::DesignStudy, const study::DesignSource&)> finished, QObject* parent)
    : QObject(parent), finished_(std::move(finished))
{
    connect(&watcher_, &QFutureWatcher<study::DesignStudy>::finished, this, [this] { Finished(); });
}

StudyRun::~StudyRun()
{
    watcher_.disconnect(this);
    watcher_.waitForFinished();
}

void StudyRun::Start(study::DesignSource source, study::StudyOptions options)
{
    wanted_ = true;
    Asked asked{std::move(source), std::move(options)};
    if (running_)
        next_ = std::move(asked);
    else
        Launch(std::move(asked));
}

void StudyRun::Cancel()
{
    wanted_ = false;
    next_.reset();
}

void StudyRun::Launch(Asked asked)
{
    running_ = asked;
    // The task owns its copies: nothing of the tab is touched off the event loop.
    watcher_.setFuture(QtConcurrent::run(
        [asked = std::move(asked)] { return study::Study(asked.source, asked.options); }));
}

void StudyRun::Finished()
{
    const Asked ran = std::move(*running_);
    running_.reset();
    if (next_) {
        Asked asked = std::move(*next_);
        next_.reset();
        TakeSynthesis(asked.source, ran.source, watcher_.future().result());
        Launch(std::move(asked));
        return;
    }
    if (!wanted_)
        return;
    wanted_ = false;
    finished_(watcher_.result(), ran.source);
}

}  // namespace rx57::app
