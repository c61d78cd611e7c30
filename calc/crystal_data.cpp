#include "crystal_data.h"

#include <cmath>
#include <numbers>

namespace rx57 {

namespace {

bool Positive(double value) { return value > 0 && std::isfinite(value); }

}  // namespace

std::optional<CrystalData> DeriveCrystalData(double fsHz, double lmH, double c0Pf, double q)
{
    if (!Positive(fsHz) || !Positive(lmH) || !Positive(q) || !(c0Pf >= 0) || !std::isfinite(c0Pf))
        return std::nullopt;
    const double omegaS = 2 * std::numbers::pi * fsHz;
    CrystalData data;
    data.cmF = 1 / (omegaS * omegaS * lmH);
    data.rmOhm = omegaS * lmH / q;
    if (c0Pf > 0)
        data.fpHz = fsHz * std::sqrt(1 + data.cmF / (c0Pf * 1e-12));
    return data;
}

}  // namespace rx57
