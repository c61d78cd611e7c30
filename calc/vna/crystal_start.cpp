#include "crystal_start.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "calc/units.h"

namespace rx57::vna {

namespace crystal_start {
namespace {

constexpr double kLeastPeak = 0.01;
// The curve must climb this far again past its lowest point above the
// resonance for that point to be fp and not just where the sweep ends.
constexpr double kNotchRise = 2;
constexpr double kLeastC0F = 0.1e-12;
constexpr double kMostC0F = 100e-12;

struct Vertex {
    double hz;
    double y;
};

// The vertex of the parabola through three neighbouring points, kept
// between the outer two; the middle point itself where noise bends the
// parabola the wrong way.
Vertex VertexOf(const std::vector<double>& hz, const std::vector<double>& y, std::size_t k, bool minimum)
{
    if (k == 0 || k + 1 >= y.size())
        return {hz[k], y[k]};
    const double x0 = hz[k - 1], x1 = hz[k], x2 = hz[k + 1];
    const double d1 = (y[k] - y[k - 1]) / (x1 - x0);
    const double d2 = (y[k + 1] - y[k]) / (x2 - x1);
    const double a = (d2 - d1) / (x2 - x0);
    if (!(minimum ? a > 0 : a < 0))
        return {x1, y[k]};
    const double x = std::clamp((x0 + x1) / 2 - d1 / (2 * a), x0, x2);
    return {x, y[k - 1] + d1 * (x - x0) + a * (x - x0) * (x - x1)};
}

// Where |S21| falls through `level` between points i and i + 1, linear in
// between.
double Crossing(const std::vector<double>& hz, const std::vector<double>& magnitude, std::size_t i,
                double level)
{
    const double m0 = magnitude[i], m1 = magnitude[i + 1];
    const double t = m0 == m1 ? 0.5 : std::clamp((level - m0) / (m1 - m0), 0.0, 1.0);
    return hz[i] + t * (hz[i + 1] - hz[i]);
}

// C0 from where the curve dips above the resonance: fp = fs √(1 + Cm/C0).
std::optional<double> C0FromNotch(const std::vector<double>& hz, const std::vector<double>& magnitude,
                                  const CrystalCircuit& motional, double aboveHz)
{
    const auto from = std::upper_bound(hz.begin(), hz.end(), aboveHz);
    if (from == hz.end())
        return std::nullopt;
    const auto first = static_cast<std::size_t>(from - hz.begin());
    const auto lowest =
        static_cast<std::size_t>(std::min_element(magnitude.begin() + static_cast<std::ptrdiff_t>(first),
                                                  magnitude.end()) - magnitude.begin());
    const double after = *std::max_element(magnitude.begin() + static_cast<std::ptrdiff_t>(lowest), magnitude.end());
    if (!(after > kNotchRise * magnitude[lowest]))
        return std::nullopt;
    // |S21|² is close to a parabola at its dip as |S21| is not.
    std::vector<double> power(magnitude.size());
    std::transform(magnitude.begin(), magnitude.end(), power.begin(), [](double m) { return m * m; });
    const double fpHz = lowest > first ? VertexOf(hz, power, lowest, true).hz : hz[lowest];
    const double ratio = fpHz / motional.fsHz;
    const double c0F = MotionalCapacitanceF(motional) / (ratio * ratio - 1);
    if (!(c0F >= kLeastC0F && c0F <= kMostC0F))
        return std::nullopt;
    return c0F;
}

}  // namespace
}  // namespace crystal_start

std::optional<CrystalStart> StartFromCurve(const TwoPortSweep& sweep, double fixtureOhm)
{
    using namespace crystal_start;
    const std::size_t n = sweep.points.size();
    if (n < 3)
        return std::nullopt;
    std::vector<double> hz(n), magnitude(n);
    for (std::size_t i = 0; i < n; ++i) {
        hz[i] = sweep.points[i].hz;
        magnitude[i] = std::abs(sweep.points[i].s21);
    }
    const auto k = static_cast<std::size_t>(std::max_element(magnitude.begin(), magnitude.end()) - magnitude.begin());
    const double half = magnitude[k] / std::sqrt(2.0);
    if (!(magnitude[k] >= kLeastPeak))
        return std::nullopt;
    std::optional<double> lowerHz, upperHz;
    for (std::size_t i = k; i > 0; --i)
        if (magnitude[i - 1] <= half) {
            lowerHz = Crossing(hz, magnitude, i - 1, half);
            break;
        }
    for (std::size_t i = k; i + 1 < n; ++i)
        if (magnitude[i + 1] <= half) {
            upperHz = Crossing(hz, magnitude, i, half);
            break;
        }
    if (!lowerHz && !upperHz)
        return std::nullopt;

    // Without C0, 1/|S21|² = ((Rm + 2R0)² + X²)/(2R0)² is a parabola in
    // the detuning: its vertex is the peak between the points.
    std::vector<double> inverse(n);
    std::transform(magnitude.begin(), magnitude.end(), inverse.begin(), [](double m) { return 1 / (m * m); });
    const Vertex peak = VertexOf(hz, inverse, k, true);
    const double refined = peak.y > 0 ? 1 / std::sqrt(peak.y) : 0;
    const double peakMagnitude = std::max(magnitude[k], refined);

    CrystalStart start;
    CrystalCircuit& x = start.crystal;
    x.fsHz = peak.hz;
    start.loadedBandwidthHz = lowerHz && upperHz ? *upperHz - *lowerHz
                              : upperHz          ? 2 * (*upperHz - x.fsHz)
                                                 : 2 * (x.fsHz - *lowerHz);
    // Noise can lift a low-loss crystal's peak to 0 dB or past it.
    x.rmOhm = 2 * fixtureOhm * std::max(1 / peakMagnitude - 1, 1e-3);
    const double loopOhm = x.rmOhm + 2 * fixtureOhm;
    // Both half-power points inside one step of a coarse sweep give no
    // width at all; the floor keeps Lm finite for the fit to correct.
    start.loadedBandwidthHz = std::max(start.loadedBandwidthHz, 1e-9 * x.fsHz);
    x.lmH = loopOhm / (kTwoPi * start.loadedBandwidthHz);
    const std::optional<double> c0F =
        C0FromNotch(hz, magnitude, x, x.fsHz + 2 * start.loadedBandwidthHz);
    start.notchSeen = c0F.has_value();
    x.c0F = c0F.value_or(kTypicalC0F);
    return start;
}

}  // namespace rx57::vna
