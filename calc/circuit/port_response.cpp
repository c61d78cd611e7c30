/*
 * Turns a circuit's chain matrix and its derivative into S21, S11 and group delay at one
 * frequency, and scans a band for their extremes. PortResponseAt does the circuit work;
 * MeasurePassband and WorstReturnLossDb call it at each sample and keep only the largest or
 * smallest figure. Nothing is kept between calls, so asking for both delay and match walks the
 * band twice.
 */
#include "port_response.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "chain.h"

namespace rx57::circuit {

namespace {

using Complex = std::complex<double>;

// Samples across the band: a delay peak of a 20-crystal filter is a few
// hundredths of its bandwidth wide, so this puts a few hundred samples on it.
constexpr int kBandSamples = 8001;

}  // namespace

PortResponse PortResponseAt(const Circuit& circuit, double referenceHz, double offsetHz)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // Checked before front() and back() are read, which would be undefined on an empty circuit.
    if (!detail::Terminated(circuit))
        return {{nan, nan}, {nan, nan}, nan, nan};
    const double rs = circuit.elements.front().value;
    const double rl = circuit.elements.back().value;
    const detail::Chain chain = detail::ChainOf(circuit, referenceHz, offsetHz);
    const auto& m = chain.matrix;
    const auto& dm = chain.slope;
    const Complex toLoad = m.a * rl + m.b;  // Zin = toLoad / (C·Rl + D)
    const Complex fromLoad = m.c * rl + m.d;
    const Complex denominator = toLoad + rs * fromLoad;
    // The derivative of the denominator, term by term: the two resistances do not change with
    // frequency, so only the matrix entries are replaced by their slopes.
    const Complex slope = dm.a * rl + dm.b + rs * (dm.c * rl + dm.d);
    PortResponse response;
    // With an identity matrix and 50 Ω at both ends the denominator is 50 + 50, so S21 is 100 /
    // 100 = 1 and S11 is 0.
    response.s21 = 2 * std::sqrt(rs * rl) / denominator;
    response.s11 = (toLoad - rs * fromLoad) / denominator;
    // Summed as S21Db sums it, so that a curve read from here is the same curve.
    response.s21Db = 20 * std::log10(2 * std::sqrt(rs * rl) / std::abs(m.a * rl + m.b + m.c * (rs * rl) + m.d * rs));
    // S21 = const / den, so −d(arg S21)/dω = d(arg den)/dω = Im(den′/den).
    response.groupDelayS = std::imag(slope / denominator);
    return response;
}

double PhaseDegrees(std::complex<double> s21)
{
    const double degrees = std::arg(s21) * (180 / std::numbers::pi);
    return degrees <= -180 ? degrees + 360 : degrees;
}

// An S11 of 0.1 gives 20 dB. No reflection at all gives plus infinity, which cannot win the search
// for the smallest.
double ReturnLossDb(const PortResponse& response) { return -20 * std::log10(std::abs(response.s11)); }

std::optional<PassbandFigures> MeasurePassband(const Circuit& circuit, double referenceHz, double loOffsetHz,
                                               double hiOffsetHz, double centreOffsetHz)
{
    if (!detail::Terminated(circuit) || !(hiOffsetHz > loOffsetHz))
        return std::nullopt;
    PassbandFigures figures;
    figures.centreDelayS = PortResponseAt(circuit, referenceHz, centreOffsetHz).groupDelayS;
    double smallest = INFINITY;
    figures.largestDelayS = -INFINITY;
    for (int i = 0; i < kBandSamples; ++i) {
        // Dividing by one less than the count puts the first sample on the lower edge and the last
        // on the upper one.
        const double offset = loOffsetHz + (hiOffsetHz - loOffsetHz) * i / (kBandSamples - 1);
        const PortResponse at = PortResponseAt(circuit, referenceHz, offset);
        // A NaN delay loses this comparison and the next, so it leaves both extremes as they were.
        // If no sample is a number, the starting infinities remain and the finite check below
        // returns nothing.
        smallest = std::min(smallest, at.groupDelayS);
        figures.largestDelayS = std::max(figures.largestDelayS, at.groupDelayS);
    }
    figures.delaySpreadS = figures.largestDelayS - smallest;
    if (!std::isfinite(figures.delaySpreadS) || !std::isfinite(figures.centreDelayS))
        return std::nullopt;
    return figures;
}

std::optional<double> WorstReturnLossDb(const Circuit& circuit, double referenceHz, double loOffsetHz,
                                        double hiOffsetHz)
{
    // Unlike MeasurePassband, this accepts equal edges: all samples then fall on that one
    // frequency.
    if (!detail::Terminated(circuit) || !(hiOffsetHz >= loOffsetHz))
        return std::nullopt;
    double worst = INFINITY;
    for (int i = 0; i < kBandSamples; ++i) {
        const double offset = loOffsetHz + (hiOffsetHz - loOffsetHz) * i / (kBandSamples - 1);
        worst = std::min(worst, ReturnLossDb(PortResponseAt(circuit, referenceHz, offset)));
    }
    if (std::isnan(worst))
        return std::nullopt;
    return worst;
}

}  // namespace rx57::circuit
