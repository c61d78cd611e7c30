// The notices a calculation run raises, as data; the front ends show them.
#pragma once

#include <string>
#include <string_view>

#include "design_check.h"

namespace rx57 {

enum class NoticeKind {
    MissingInput,    // an empty field: the run stops
    InvalidInput,    // a text that is not a number: the run stops
    FrequencyOrder,  // the frequencies are not in the measured order: the run goes on
    ImplausibleDesign,  // a complete run's filter cannot be built: shown after the report
};

// Message texts break their lines with LF followed by CR.
inline constexpr std::string_view kMessageLineBreak = "\n\r";

struct Notice {
    NoticeKind kind;
    std::string text;
};

Notice MissingInputNotice();
Notice InvalidInputNotice();
Notice FrequencyOrderNotice(std::string_view captionSeries, std::string_view caption20p,
                            std::string_view caption30p);
// One likely cause as the implausible design's notice words it.
std::string LikelyCauseText(LikelyCause cause);

// What the check found, one line per kind of problem, then the likely causes.
Notice ImplausibleDesignNotice(const DesignCheck& check);

}  // namespace rx57
