#include "passband_proper.h"

#include <algorithm>
#include <cmath>

namespace rx57::response {

namespace {

double ProperBandCrossing(const CurvePoint& inside, const CurvePoint& outside, double levelDb)
{
    if (inside.s21Db == outside.s21Db)
        return inside.offsetHz;
    return inside.offsetHz + (inside.s21Db - levelDb) * (outside.offsetHz - inside.offsetHz) / (inside.s21Db - outside.s21Db);
}

}  // namespace

std::optional<PassbandProper> PassbandProperOf(const std::vector<CurvePoint>& curve, std::optional<double> rippleDb)
{
    if (curve.empty())
        return std::nullopt;
    const double peakDb = std::ranges::max_element(curve, {}, &CurvePoint::s21Db)->s21Db;
    if (!std::isfinite(peakDb))
        return std::nullopt;
    PassbandProper band;
    band.depthDb = rippleDb && *rippleDb >= kLeastRippleDb ? *rippleDb : kMonotoneDepthDb;
    const double levelDb = peakDb - band.depthDb;
    // The outermost samples at or above the level: a valley of the ripple
    // between them lies inside, however deep it dips.
    std::size_t first = 0, last = curve.size() - 1;
    while (curve[first].s21Db < levelDb)
        ++first;
    while (curve[last].s21Db < levelDb)
        --last;
    band.loOffsetHz = first > 0 ? ProperBandCrossing(curve[first], curve[first - 1], levelDb) : curve[first].offsetHz;
    band.hiOffsetHz = last + 1 < curve.size() ? ProperBandCrossing(curve[last], curve[last + 1], levelDb) : curve[last].offsetHz;
    return band;
}

}  // namespace rx57::response
