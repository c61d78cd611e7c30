// The figures of a sampled curve. An edge is where the curve first falls to
// the level on its way out from the highest sample, so a stopband that rises
// again further out does not move it; the crossing is placed by linear
// interpolation between the two samples around it.
#include <algorithm>
#include <cmath>

#include "filter_response.h"

namespace rx57::response {

namespace {

using Curve = std::vector<CurvePoint>;

double Between(const CurvePoint& p, const CurvePoint& q, double level)
{
    if (p.s21Db == q.s21Db)
        return p.offsetHz;
    return p.offsetHz + (level - p.s21Db) * (q.offsetHz - p.offsetHz) / (q.s21Db - p.s21Db);
}

std::optional<std::pair<double, double>> Edges(const Curve& curve, std::size_t peak, double level)
{
    std::optional<double> low, high;
    for (std::size_t i = peak; i-- > 0;) {
        if (curve[i].s21Db <= level) {
            low = Between(curve[i], curve[i + 1], level);
            break;
        }
    }
    for (std::size_t i = peak + 1; i < curve.size(); ++i) {
        if (curve[i].s21Db <= level) {
            high = Between(curve[i - 1], curve[i], level);
            break;
        }
    }
    if (!low || !high)
        return std::nullopt;
    return std::pair{*low, *high};
}

std::optional<double> Width(const std::optional<std::pair<double, double>>& edges)
{
    if (!edges)
        return std::nullopt;
    return edges->second - edges->first;
}

// The curve at an offset inside it, between the samples around it.
double ValueAt(const Curve& curve, double offsetHz)
{
    const auto after = std::ranges::lower_bound(curve, offsetHz, {}, &CurvePoint::offsetHz);
    if (after == curve.begin())
        return after->s21Db;
    if (after == curve.end())
        return curve.back().s21Db;
    const CurvePoint& p = *(after - 1);
    const CurvePoint& q = *after;
    return p.s21Db + (offsetHz - p.offsetHz) * (q.s21Db - p.s21Db) / (q.offsetHz - p.offsetHz);
}

// Peak to the deepest valley between the edges. The lowest sample alone
// would be the edge itself, 3 dB down, so only local minima count; with
// none, the passband is a single hump and has no ripple.
double Ripple(const Curve& curve, double peakDb, std::pair<double, double> edges)
{
    double deepest = peakDb;
    for (std::size_t i = 1; i + 1 < curve.size(); ++i) {
        const CurvePoint& p = curve[i];
        if (p.offsetHz <= edges.first || p.offsetHz >= edges.second)
            continue;
        if (p.s21Db < curve[i - 1].s21Db && p.s21Db <= curve[i + 1].s21Db)
            deepest = std::min(deepest, p.s21Db);
    }
    return peakDb - deepest;
}

}  // namespace

Figures Analyse(const std::vector<CurvePoint>& curve)
{
    Figures figures;
    if (curve.empty())
        return figures;
    const auto peakAt = std::ranges::max_element(curve, {}, &CurvePoint::s21Db);
    const std::size_t peak = static_cast<std::size_t>(peakAt - curve.begin());
    const double peakDb = peakAt->s21Db;
    if (!std::isfinite(peakDb))
        return figures;

    figures.edges3 = Edges(curve, peak, peakDb - 3);
    figures.edges6 = Edges(curve, peak, peakDb - 6);
    figures.edges60 = Edges(curve, peak, peakDb - 60);
    figures.bandwidth3Hz = Width(figures.edges3);
    figures.bandwidth6Hz = Width(figures.edges6);
    figures.bandwidth60Hz = Width(figures.edges60);
    if (figures.bandwidth6Hz && figures.bandwidth60Hz)
        figures.shapeFactor = *figures.bandwidth60Hz / *figures.bandwidth6Hz;
    if (figures.edges6) {
        const double centre = (figures.edges6->first + figures.edges6->second) / 2;
        figures.centreOffsetHz = centre;
        figures.insertionLossDb = -ValueAt(curve, centre);
    }
    if (figures.edges3)
        figures.rippleDb = Ripple(curve, peakDb, *figures.edges3);
    return figures;
}

}  // namespace rx57::response
