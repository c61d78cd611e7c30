#include "design_check.h"

namespace rx57 {

namespace {

bool IsImpedance(Quantity quantity) { return quantity == Quantity::R || quantity == Quantity::RG; }

std::vector<LikelyCause> CausesOf(const CheckedInputs& inputs)
{
    std::vector<LikelyCause> causes;
    if (BandwidthTypedInHz(inputs.B))
        causes.push_back(LikelyCause::BandwidthInHz);
    if (inputs.B < 0)
        causes.push_back(LikelyCause::BandwidthSign);
    if (!(inputs.DeltaC > 0))
        causes.push_back(LikelyCause::DeltaCSign);
    if (!inputs.frequenciesInOrder)
        causes.push_back(LikelyCause::FrequencyOrder);
    if (!(inputs.Fs > 0))
        causes.push_back(LikelyCause::SeriesNotPositive);
    if (inputs.Fs >= kFrequencyInHzFromKhz)
        causes.push_back(LikelyCause::FrequenciesInHz);
    return causes;
}

}  // namespace

bool BandwidthTypedInHz(double bandwidthKhz) { return bandwidthKhz >= kBandwidthInHzFromKhz; }

DesignCheck CheckDesign(const CheckedInputs& inputs, const std::optional<DesignValues>& design)
{
    DesignCheck check;
    if (!(inputs.B > 0))
        check.problems.push_back({ProblemKind::BandwidthNotPositive});
    if (!(inputs.DeltaC > 0))
        check.problems.push_back({ProblemKind::DeltaCNotPositive});
    if (design && design->design) {
        for (const DesignLine& line : design->design->lines) {
            // The printed value decides: 0.03 pF is "0 pF" in the report.
            const double printed = PrintedValue(line, *design);
            if (printed > 0)
                continue;
            const bool impedance = IsImpedance(line.value);
            const ProblemKind kind = printed < 0
                ? (impedance ? ProblemKind::ImpedanceNegative : ProblemKind::CapacitorNegative)
                : (impedance ? ProblemKind::ImpedanceZero : ProblemKind::CapacitorZero);
            check.problems.push_back({kind, line.value});
        }
    }
    if (!check.Passed())
        check.causes = CausesOf(inputs);
    return check;
}

}  // namespace rx57
