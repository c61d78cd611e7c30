// Every response type the synthesis offers, in one place: its name on the
// command line, its name in the report and the tabs, and one line on what a
// builder chooses it for. The label and the purpose are kept in Czech, the
// way a translation finds them; LabelOf and PurposeOf give them as shown.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "synthesis.h"

namespace rx57::synthesis {

struct ResponseTypeInfo {
    ResponseType type;
    std::string_view name;     // rx57-report --type: "chebyshev"
    std::string_view label;    // "Čebyšev"
    std::string_view purpose;  // "strmé boky za cenu zvlnění v propustném pásmu"
};

// In the order "Návrh" lists them: the first four as they always were, so
// that a stored choice keeps its meaning.
std::span<const ResponseTypeInfo> ResponseTypes();

const ResponseTypeInfo& InfoOf(ResponseType type);

// The label and the purpose in the spoken language.
std::string LabelOf(const ResponseTypeInfo& info);
std::string PurposeOf(const ResponseTypeInfo& info);

std::optional<ResponseType> ResponseTypeNamed(std::string_view name);

}  // namespace rx57::synthesis
