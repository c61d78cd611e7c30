// A design study that takes longer than a frame (a synthesis, a large
// batch) computed on Qt Concurrent's pool, so that the tab keeps answering
// the user while it runs. One at a time: a study asked for while one runs
// waits for it, replacing any other that waits, and only the last one
// asked for is handed over.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <functional>
#include <optional>

#include "calc/study/design_study.h"

namespace rx57::app {

class StudyRun : public QObject {
public:
    // `finished` gets each study handed over with the source it is of.
    explicit StudyRun(std::function<void(study::DesignStudy, const study::DesignSource&)> finished, QObject* parent = nullptr);
    // Waits, so that no study outlives the window.
    ~StudyRun() override;

    void Start(study::DesignSource source, study::StudyOptions options);
    // Nothing asked for so far is handed over: the tab showed a newer
    // study it computed itself.
    void Cancel();

    // A study asked for is still to come.
    bool Busy() const { return wanted_; }

private:
    struct Asked {
        study::DesignSource source;
        study::StudyOptions options;
    };
    void Launch(Asked asked);
    void Finished();

    std::function<void(study::DesignStudy, const study::DesignSource&)> finished_;
    QFutureWatcher<study::DesignStudy> watcher_;
    std::optional<Asked> running_;
    std::optional<Asked> next_;
    bool wanted_ = false;
};

}  // namespace rx57::app
