// The designs the "Tolerance" tab can analyse: what each of the other tabs
// holds and shows, its study, never their inputs.
#pragma once

#include <QString>
#include <optional>

#include "tolerance_request.h"

namespace rx57::app {

class BatchTab;
class DesignTab;
class ResponseTab;

// In the order of the tab's choice box.
enum class ToleranceSource { Response, Design, Batch };

class ToleranceSources {
public:
    ToleranceSources(const ResponseTab& response, const DesignTab& design, const BatchTab& batch);

    // Nothing while the tab has no circuit to build.
    std::optional<AnalysedDesign> Design(ToleranceSource source) const;
    // The tab has a change still waiting for the event loop: what it shows
    // now is about to be replaced.
    bool Pending(ToleranceSource source) const;
    // Why Design(source) is nothing, for the user.
    static QString NoDesignText(ToleranceSource source);

private:
    const ResponseTab& response_;
    const DesignTab& design_;
    const BatchTab& batch_;
};

}  // namespace rx57::app
