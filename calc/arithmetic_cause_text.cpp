#include "arithmetic_cause.h"

#include <string_view>

namespace rx57 {

namespace {

// Lower case: each follows a colon, alone or in a list.
std::string_view ArithmeticCauseClause(ArithmeticCause cause)
{
    switch (cause) {
    case ArithmeticCause::DeltaCZero:
        return "ΔC je 0";
    case ArithmeticCause::ReadingsEqual:
        return "dvě čtení jsou stejná (fs, f20 a f30 se musí lišit)";
    case ArithmeticCause::BandwidthZero:
        return "šířka pásma B je 0";
    case ArithmeticCause::SeriesZero:
        return "sériová rezonance fs je 0";
    }
    return {};
}

}  // namespace

std::string ArithmeticCauseText(const std::vector<ArithmeticCause>& causes)
{
    if (causes.empty())
        return {};
    std::string text = causes.size() == 1 ? "Pravděpodobná příčina: " : "Pravděpodobné příčiny: ";
    for (std::size_t i = 0; i < causes.size(); ++i) {
        if (i > 0)
            text += "; ";
        text += ArithmeticCauseClause(causes[i]);
    }
    text += '.';
    return text;
}

}  // namespace rx57
