#include "batch_crystals.h"

#include <cmath>
#include <numbers>

#include "calc/circuit/unit_scale.h"
#include "calc/crystal_model.h"
#include "calc/fp_error.h"
#include "calc/units.h"

namespace rx57::batch {

bool ReadingsInOrder(const MeasuredCrystal& measured)
{
    if (!measured.f20Khz || !measured.f30Khz)
        return true;
    return measured.fsKhz < *measured.f30Khz && *measured.f30Khz < *measured.f20Khz;
}

std::optional<double> InductanceFromReadings(double fsKhz, double f20Khz, double f30Khz, double deltaCPf)
{
    WorkingValues values;
    values.Fs = fsKhz;
    // Cn is of no use here; a bandwidth of 1 keeps its division finite.
    values.B = 1;
    try {
        ComputeCrystalModel(values, f20Khz, f30Khz, deltaCPf);
    } catch (const FpFault&) {
        return std::nullopt;
    }
    if (!(values.Lm > 0) || !std::isfinite(values.Lm))
        return std::nullopt;
    return values.Lm;
}

std::optional<BatchCrystal> ToBatchCrystal(const MeasuredCrystal& measured, const CrystalDefaults& defaults)
{
    std::optional<double> lm = measured.lmH;
    if (!lm && measured.f20Khz && measured.f30Khz)
        lm = InductanceFromReadings(measured.fsKhz, *measured.f20Khz, *measured.f30Khz, defaults.deltaCPf);
    if (!lm || !(measured.fsKhz > 0))
        return std::nullopt;
    BatchCrystal crystal;
    crystal.id = measured.id;
    circuit::CrystalParameters& p = crystal.parameters;
    p.fsHz = HzOfKhz(measured.fsKhz);
    p.lmH = *lm;
    p.c0F = circuit::FaradsFromPf(measured.c0Pf.value_or(defaults.c0Pf));
    const double q = measured.q.value_or(defaults.q);
    p.rmOhm = measured.rmOhm.value_or(2 * std::numbers::pi * p.fsHz * p.lmH / q);
    return crystal;
}

}  // namespace rx57::batch
