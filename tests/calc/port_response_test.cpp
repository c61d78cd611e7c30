// Group delay and S11 of hand-built circuits against their closed forms, and
// the conservation of power through a lossless ladder.
#include "calc/circuit/port_response.h"

#include <cmath>
#include <complex>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

#include "tests/calc/hand_built_circuit.h"

namespace rx57::circuit {
namespace {

using Complex = std::complex<double>;
constexpr double kTwoPi = 2 * std::numbers::pi;

using test::Part;
using test::Between;

Element Crystal(double fsHz, double lmH, double c0F, double rmOhm)
{
    return test::CrystalPart({fsHz, lmH, c0F, rmOhm});
}

// The textbook impedance of a crystal: Rm + jωL + 1/(jωCm), with C0 across.
Complex CrystalImpedance(double fsHz, double lmH, double c0F, double rmOhm, double hz)
{
    const double omega = kTwoPi * hz;
    const double cm = 1 / (kTwoPi * fsHz * kTwoPi * fsHz * lmH);
    const Complex motional = Complex{rmOhm, omega * lmH} + 1.0 / Complex{0, omega * cm};
    return c0F > 0 ? 1.0 / (1.0 / motional + Complex{0, omega * c0F}) : motional;
}

// One element in series between Rs and Rl: S21 = 2√(Rs·Rl)/(Rs + Rl + Z),
// and its delay as the slope of that phase, by a central difference on the
// closed form (fine here: the closed form has no sweep to follow).
struct SeriesCase {
    const char* name;
    Element element;
    double sourceOhm, loadOhm;
    double hz;
    std::function<Complex(double hz)> impedance;
};
void PrintTo(const SeriesCase& c, std::ostream* os) { *os << c.name; }

double PhaseSlopeDelay(const std::function<Complex(double)>& denominator, double hz)
{
    const double step = hz * 1e-9;
    const double before = std::arg(1.0 / denominator(hz - step));
    const double after = std::arg(1.0 / denominator(hz + step));
    return -(after - before) / (kTwoPi * 2 * step);
}

class SeriesElement : public testing::TestWithParam<SeriesCase> {};

TEST_P(SeriesElement, DelayAndReflectionFollowTheClosedForm)
{
    const SeriesCase& c = GetParam();
    const Circuit circuit = Between(c.sourceOhm, {c.element}, c.loadOhm);
    const PortResponse got = PortResponseAt(circuit, c.hz, 0);
    const auto denominator = [&](double hz) { return c.sourceOhm + c.loadOhm + c.impedance(hz); };
    const Complex z = c.impedance(c.hz);
    EXPECT_NEAR(std::abs(got.s21 - 2 * std::sqrt(c.sourceOhm * c.loadOhm) / denominator(c.hz)), 0, 1e-12);
    EXPECT_NEAR(std::abs(got.s11 - (z + c.loadOhm - c.sourceOhm) / (z + c.loadOhm + c.sourceOhm)), 0, 1e-12);
    const double expected = PhaseSlopeDelay(denominator, c.hz);
    EXPECT_NEAR(got.groupDelayS / expected, 1, 1e-6) << "expected " << expected << " s";
}

const double kFs = 4432190;
const double kLm = 0.10212;

INSTANTIATE_TEST_SUITE_P(
    PortResponse, SeriesElement,
    testing::Values(
        SeriesCase{"crystal_at_resonance", Crystal(kFs, kLm, 0, 28), 1000, 1000, kFs,
                   [](double hz) { return CrystalImpedance(kFs, kLm, 0, 28, hz); }},
        SeriesCase{"crystal_with_holder_off_resonance", Crystal(kFs, kLm, 4e-12, 28), 2000, 1500, kFs + 1300,
                   [](double hz) { return CrystalImpedance(kFs, kLm, 4e-12, 28, hz); }},
        SeriesCase{"capacitor", Part(ElementKind::SeriesC, 47e-12), 50, 200, 7e6,
                   [](double hz) { return Complex{0, -1 / (kTwoPi * hz * 47e-12)}; }},
        SeriesCase{"lossy_inductor", Part(ElementKind::SeriesL, 3.3e-6, 1.5), 50, 600, 4.4e6,
                   [](double hz) { return Complex{1.5, kTwoPi * hz * 3.3e-6}; }}),
    [](const auto& info) { return std::string(info.param.name); });

// A shunt element between Rs and Rl: the denominator is Rs + Rl + Rs·Rl·Y.
TEST(PortResponse, ShuntElementsFollowTheClosedForm)
{
    const double rs = 300, rl = 50, hz = 5e6;
    const struct {
        Element element;
        std::function<Complex(double)> admittance;
    } cases[] = {
        {Part(ElementKind::ShuntC, 220e-12), [](double f) { return Complex{0, kTwoPi * f * 220e-12}; }},
        {Part(ElementKind::ShuntL, 1.8e-6, 0.7), [](double f) { return 1.0 / Complex{0.7, kTwoPi * f * 1.8e-6}; }},
    };
    for (const auto& c : cases) {
        const PortResponse got = PortResponseAt(Between(rs, {c.element}, rl), hz, 0);
        const auto denominator = [&](double f) { return rs + rl + rs * rl * c.admittance(f); };
        EXPECT_NEAR(got.groupDelayS / PhaseSlopeDelay(denominator, hz), 1, 1e-6);
        const Complex zin = 1.0 / (1.0 / rl + c.admittance(hz));
        EXPECT_NEAR(std::abs(got.s11 - (zin - rs) / (zin + rs)), 0, 1e-12);
    }
}

// Without loss, what is not passed is reflected: |S11|² + |S21|² = 1, in the
// passband, on its edges and far out, whatever the terminations; and the
// delay is the slope of the phase.
TEST(PortResponse, ALosslessLadderConservesPower)
{
    const Circuit ladder = Between(1800, {Part(ElementKind::SeriesC, 39e-12), Crystal(kFs, kLm, 4e-12, 0),
                                          Part(ElementKind::ShuntC, 22e-12), Crystal(kFs, kLm, 4e-12, 0),
                                          Part(ElementKind::ShuntC, 22e-12), Crystal(kFs, kLm, 4e-12, 0),
                                          Part(ElementKind::SeriesC, 39e-12)},
                                   2400);
    for (double offset : {-5000.0, 0.0, 800.0, 1500.0, 2100.0, 2600.0, 9000.0}) {
        const PortResponse at = PortResponseAt(ladder, kFs, offset);
        EXPECT_NEAR(std::norm(at.s11) + std::norm(at.s21), 1, 1e-12) << "at " << offset << " Hz";
        // The analytic delay against a fine central difference of the phase
        // itself: a step of 0.01 Hz is far inside the narrowest feature of
        // a 2 kHz ladder, so the difference is good to about 1e-8.
        const double step = 0.01;
        const double before = std::arg(PortResponseAt(ladder, kFs, offset - step).s21);
        const double after = std::arg(PortResponseAt(ladder, kFs, offset + step).s21);
        const double turned = std::remainder(after - before, kTwoPi);
        EXPECT_NEAR(at.groupDelayS / (-turned / (kTwoPi * 2 * step)), 1, 1e-6) << "at " << offset << " Hz";
    }
}

// A single resonator between equal terminations: the delay is largest at
// resonance, 2L/R for the whole loop resistance R, and the return loss
// worst at the band's edges.
TEST(PortResponse, PassbandFiguresOfOneResonator)
{
    const double r = 150;
    const Circuit circuit = Between(r, {Crystal(kFs, kLm, 0, 0)}, r);
    // |S21| is 3 dB down where the reactance equals the loop resistance 2R.
    const auto edge = [&](double sign) {
        const double cm = 1 / (kTwoPi * kFs * kTwoPi * kFs * kLm);
        // ωL − 1/(ωCm) = ±2R solved for ω.
        const double x = sign * 2 * r;
        const double omega = (x + std::sqrt(x * x + 4 * kLm / cm)) / (2 * kLm);
        return omega / kTwoPi - kFs;
    };
    const auto figures = MeasurePassband(circuit, kFs, edge(-1), edge(1), 0);
    ASSERT_TRUE(figures);
    const double atResonance = 2 * kLm / (2 * r);
    EXPECT_NEAR(figures->centreDelayS / atResonance, 1, 1e-9);
    // Sampled: the peak may fall between two samples, far inside 0.1 %.
    EXPECT_NEAR(figures->largestDelayS / atResonance, 1, 1e-6);
    // At the edges, where X = ±2R, the delay is half of the peak (to the
    // tiny change of dX/dω across the band).
    EXPECT_NEAR(figures->delaySpreadS / (atResonance / 2), 1, 1e-3);
    // At the edges Z = ±j2R: S11 = ±j2R/(2R ± j2R), |S11|² = 1/2.
    EXPECT_NEAR(WorstReturnLossDb(circuit, kFs, edge(-1), edge(1)).value_or(0), 10 * std::log10(2.0), 1e-6);
}

TEST(PortResponse, UnterminatedCircuitHasNoFigures)
{
    Circuit open;
    open.elements.push_back(Part(ElementKind::SeriesC, 10e-12));
    EXPECT_TRUE(std::isnan(PortResponseAt(open, 1e6, 0).groupDelayS));
    EXPECT_FALSE(MeasurePassband(open, 1e6, -10, 10, 0));
    EXPECT_FALSE(MeasurePassband(Between(50, {Part(ElementKind::SeriesC, 10e-12)}, 50), 1e6, 10, -10, 0));
    EXPECT_FALSE(WorstReturnLossDb(open, 1e6, -10, 10));
}

}  // namespace
}  // namespace rx57::circuit
