#include "calc_filter.h"

#include <array>

#include "designs.h"
#include "extended.h"
#include "format_number.h"
#include "rounding.h"
#include "texts.h"

namespace rx57 {

namespace {

constexpr Extended kTwoPiExtended = 6.28318530717958647692528676655900577L;
constexpr Extended kBandwidthFactor = 4.84L;

using Values = std::array<double, kQuantityCount>;

double& At(Values& values, Quantity quantity) { return values[static_cast<std::size_t>(quantity)]; }

double CoefficientOf(const Design& design, Quantity name)
{
    for (const DesignCapacitor& capacitor : design.capacitors)
        if (capacitor.name == name)
            return capacitor.coefficient;
    return 0;
}

// 10^9 / ((2 pi Fs) * C): the reactance of C pF at Fs kHz, in ohms.
double ReactanceAt(Extended angularFs, Extended capacitance)
{
    return StoreDouble(Divide(1e9L, angularFs * capacitance));
}

double Rounded(double value, Rounding rounding)
{
    switch (rounding) {
    case Rounding::Tenth:
        return RoundTenth(value);
    case Rounding::Whole:
        return RoundWhole(value);
    case Rounding::None:
        break;
    }
    return value;
}

}  // namespace

DesignValues ComputeDesign(const Design& design, double Cn, const WorkingValues& working)
{
    DesignValues result;
    result.design = &design;
    Values& values = result.values;
    for (const DesignCapacitor& capacitor : design.capacitors) {
        At(values, capacitor.name) = capacitor.hasSameAs
            ? At(values, capacitor.sameAs)
            : StoreDouble(static_cast<Extended>(capacitor.coefficient) * Cn);
    }

    const Extended angularFs = kTwoPiExtended * working.Fs;
    const double k0 = CoefficientOf(design, design.impedanceCapacitor);
    switch (design.impedanceForm) {
    case ImpedanceForm::Bandwidth:
        At(values, Quantity::R) =
            StoreDouble((((kBandwidthFactor * working.B) * working.Lm) * k0) * 1000);
        break;
    case ImpedanceForm::Reactance:
        At(values, Quantity::R) = ReactanceAt(angularFs, At(values, design.impedanceCapacitor));
        break;
    case ImpedanceForm::ReactanceFromCn:
        // The capacitor's product is used unstored, so R can differ from the
        // stored-C2 form in its last bit.
        At(values, Quantity::R) = StoreDouble(Divide(1e9L, (angularFs * Cn) * k0));
        break;
    }
    At(values, Quantity::RG) = ReactanceAt(angularFs, At(values, Quantity::CG));
    return result;
}

double PrintedValue(const DesignLine& line, const DesignValues& values)
{
    return Rounded(values[line.value], line.rounding);
}

std::optional<DesignValues> CalcFilter(int filterIndex, double Cn, const WorkingValues& values,
                                       Report& report)
{
    const Design* design = DesignForFilterIndex(filterIndex);
    if (!design)
        return std::nullopt;
    const DesignValues computed = ComputeDesign(*design, Cn, values);
    for (const DesignLine& line : design->lines) {
        std::string text = Tr("Report", line.label.data());
        text += FormatNumber(PrintedValue(line, computed));
        text += line.unit;
        report.Append(std::move(text));
    }
    return computed;
}

}  // namespace rx57
