#include "arithmetic_cause.h"

#include <string_view>

#include "texts.h"

namespace rx57 {

namespace {

// Lower case: each follows a colon, alone or in a list.
std::string ArithmeticCauseClause(ArithmeticCause cause)
{
    switch (cause) {
    case ArithmeticCause::DeltaCZero:
        return Tr("Notices", "ΔC je 0");
    case ArithmeticCause::ReadingsEqual:
        return Tr("Notices", "dvě čtení jsou stejná (fs, f20 a f30 se musí lišit)");
    case ArithmeticCause::BandwidthZero:
        return Tr("Notices", "šířka pásma B je 0");
    case ArithmeticCause::SeriesZero:
        return Tr("Notices", "sériová rezonance fs je 0");
    }
    return {};
}

}  // namespace

std::string ArithmeticCauseText(const std::vector<ArithmeticCause>& causes)
{
    if (causes.empty())
        return {};
    std::string clauses;
    for (std::size_t i = 0; i < causes.size(); ++i) {
        if (i > 0)
            clauses += "; ";
        clauses += ArithmeticCauseClause(causes[i]);
    }
    return Fill(causes.size() == 1 ? Tr("Notices", "Pravděpodobná příčina: %1.")
                                   : Tr("Notices", "Pravděpodobné příčiny: %1."),
                {clauses});
}

}  // namespace rx57
