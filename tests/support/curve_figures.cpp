#include "curve_figures.h"

#include <algorithm>
#include <cstddef>

namespace rx57::test {

namespace {

double Interpolate(const CurvePoint& inner, const CurvePoint& outer, double levelDb)
{
    return inner.hz + (levelDb - inner.s21Db) * (outer.hz - inner.hz) / (outer.s21Db - inner.s21Db);
}

std::optional<BandEdges> EdgesBelow(const std::vector<CurvePoint>& curve, std::size_t peak, double levelDb)
{
    std::optional<double> low;
    for (std::size_t i = peak; i-- > 0;) {
        if (curve[i].s21Db < levelDb) {
            low = Interpolate(curve[i + 1], curve[i], levelDb);
            break;
        }
    }
    std::optional<double> high;
    for (std::size_t i = peak + 1; i < curve.size(); ++i) {
        if (curve[i].s21Db < levelDb) {
            high = Interpolate(curve[i - 1], curve[i], levelDb);
            break;
        }
    }
    if (!low || !high)
        return std::nullopt;
    return BandEdges{*low, *high};
}

double InterpolateAt(const std::vector<CurvePoint>& curve, double hz)
{
    const auto above = std::lower_bound(curve.begin(), curve.end(), hz,
                                        [](const CurvePoint& point, double value) { return point.hz < value; });
    if (above == curve.begin())
        return above->s21Db;
    if (above == curve.end())
        return curve.back().s21Db;
    const CurvePoint& left = *(above - 1);
    return left.s21Db + (hz - left.hz) * (above->s21Db - left.s21Db) / (above->hz - left.hz);
}

// A run of equal samples counts once, and only when both its neighbours are
// higher, so a shoulder on a slope is no dip.
double DeepestDipDb(const std::vector<CurvePoint>& curve, const BandEdges& band, double peakDb)
{
    double deepest = peakDb;
    std::size_t i = 1;
    while (i + 1 < curve.size()) {
        std::size_t last = i;
        while (last + 1 < curve.size() && curve[last + 1].s21Db == curve[i].s21Db)
            ++last;
        const bool inside = curve[i].hz > band.lowHz && curve[last].hz < band.highHz;
        const bool dip = last + 1 < curve.size() && curve[i - 1].s21Db > curve[i].s21Db &&
                         curve[last + 1].s21Db > curve[i].s21Db;
        if (inside && dip)
            deepest = std::min(deepest, curve[i].s21Db);
        i = last + 1;
    }
    return deepest;
}

}  // namespace

std::optional<CurveFigures> MeasureCurve(const std::vector<CurvePoint>& curve)
{
    if (curve.size() < 3)
        return std::nullopt;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        if (!(curve[i].hz > curve[i - 1].hz))
            return std::nullopt;
    }
    const auto peak = std::max_element(curve.begin(), curve.end(), [](const CurvePoint& a, const CurvePoint& b) {
        return a.s21Db < b.s21Db;
    });
    const std::size_t peakIndex = static_cast<std::size_t>(peak - curve.begin());

    const std::optional<BandEdges> minus3 = EdgesBelow(curve, peakIndex, peak->s21Db - 3);
    const std::optional<BandEdges> minus6 = EdgesBelow(curve, peakIndex, peak->s21Db - 6);
    if (!minus3 || !minus6)
        return std::nullopt;

    CurveFigures figures;
    figures.peakDb = peak->s21Db;
    figures.peakHz = peak->hz;
    figures.minus3Db = *minus3;
    figures.minus6Db = *minus6;
    figures.centreHz = (minus6->lowHz + minus6->highHz) / 2;
    figures.insertionLossDb = -InterpolateAt(curve, figures.centreHz);
    figures.rippleDb = peak->s21Db - DeepestDipDb(curve, *minus3, peak->s21Db);
    return figures;
}

}  // namespace rx57::test
