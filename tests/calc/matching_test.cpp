// The L-sections that match a filter's termination to the system's: seen
// from the system, the section and the termination are the system's own
// resistance at the centre, in both forms and both directions.
#include "calc/circuit/matching.h"

#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <numbers>
#include <ostream>

#include "calc/circuit/port_response.h"

// A namespace of its own: compiled in a batch with the other tests of
// its program, its helpers keep their short names.
namespace rx57::circuit::matching_tests {
namespace {

using Complex = std::complex<double>;
constexpr double kTwoPi = 2 * std::numbers::pi;

struct Case {
    const char* name;
    double filterOhm, systemOhm, hz;
    MatchingForm form;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The section's impedance seen from the system's side, by complex arithmetic
// on its two parts and the filter's resistance.
Complex SeenFromSystem(const LSection& s, const Case& c)
{
    const double omega = kTwoPi * c.hz;
    const bool lowPass = s.form == MatchingForm::LowPass;
    const Complex series = lowPass ? Complex{s.inductorLossOhm, omega * s.seriesValue}
                                   : Complex{0, -1 / (omega * s.seriesValue)};
    const Complex shunt = lowPass ? Complex{0, -1 / (omega * s.shuntValue)}
                                  : Complex{s.inductorLossOhm, omega * s.shuntValue};
    const auto parallel = [](Complex a, Complex b) { return a * b / (a + b); };
    return s.shuntOnFilterSide ? series + parallel(shunt, c.filterOhm) : parallel(shunt, series + c.filterOhm);
}

class LSectionCases : public testing::TestWithParam<Case> {};

TEST_P(LSectionCases, TheSystemSeesItsOwnResistanceAtTheCentre)
{
    const Case& c = GetParam();
    const std::optional<LSection> section = DesignLSection(c.filterOhm, c.systemOhm, c.hz, c.form, 0);
    ASSERT_TRUE(section);
    EXPECT_EQ(section->form, c.form);
    EXPECT_GT(section->seriesValue, 0);
    EXPECT_GT(section->shuntValue, 0);
    const Complex seen = SeenFromSystem(*section, c);
    EXPECT_NEAR(seen.real() / c.systemOhm, 1, 1e-12);
    EXPECT_NEAR(seen.imag() / c.systemOhm, 0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Matching, LSectionCases,
                         testing::Values(Case{"low_pass_down_from_2k", 2046, 50, 4.4339e6, MatchingForm::LowPass},
                                         Case{"high_pass_down_from_2k", 2046, 50, 4.4339e6, MatchingForm::HighPass},
                                         Case{"low_pass_up_from_12", 12, 50, 9e6, MatchingForm::LowPass},
                                         Case{"high_pass_up_from_12", 12, 75, 9e6, MatchingForm::HighPass}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Matching, TheInductorsLossFollowsItsQ)
{
    const auto lossless = DesignLSection(1000, 50, 5e6, MatchingForm::LowPass, 0);
    const auto lossy = DesignLSection(1000, 50, 5e6, MatchingForm::LowPass, 100);
    ASSERT_TRUE(lossless && lossy);
    EXPECT_EQ(lossless->inductorLossOhm, 0);
    EXPECT_NEAR(lossy->inductorLossOhm, kTwoPi * 5e6 * lossy->seriesValue / 100, 1e-9);
}

TEST(Matching, EqualResistancesNeedNoSection)
{
    EXPECT_FALSE(DesignLSection(50, 50, 5e6, MatchingForm::LowPass, 100));
    EXPECT_FALSE(DesignLSection(-50, 50, 5e6, MatchingForm::LowPass, 100));
}

// A whole filter between 50 Ω: both ends matched at the centre, so nothing
// is reflected there; the sections' parts are named and placed outside the
// filter's own elements.
TEST(Matching, AMatchedFilterReflectsNothingAtTheCentre)
{
    Circuit filter;
    const auto add = [&](ElementKind kind, const char* name, double value) {
        Element e;
        e.kind = kind;
        e.name = name;
        e.value = value;
        filter.elements.push_back(e);
    };
    const double hz = 4.4339e6;
    add(ElementKind::Termination, "R", 800);
    // A series inductor and capacitor resonant at the centre: the filter is
    // transparent there, so the ends see each other's terminations.
    add(ElementKind::SeriesL, "L", 100e-6);
    add(ElementKind::SeriesC, "C", 1 / (std::pow(kTwoPi * hz, 2) * 100e-6));
    add(ElementKind::Termination, "R", 800);

    const Circuit matched = WithMatching(filter, Matching{50, 0, MatchingForm::HighPass}, hz);
    ASSERT_EQ(matched.elements.size(), 8u);
    EXPECT_EQ(matched.elements.front().value, 50);
    EXPECT_EQ(matched.elements.back().value, 50);
    EXPECT_EQ(matched.elements[1].name, "CM1");  // series, on the 50 Ω side
    EXPECT_EQ(matched.elements[2].name, "LM1");  // across the filter's 800 Ω
    EXPECT_EQ(matched.elements[5].name, "LM2");
    EXPECT_EQ(matched.elements[6].name, "CM2");
    const PortResponse at = PortResponseAt(matched, hz, 0);
    EXPECT_LT(std::abs(at.s11), 1e-9);
    EXPECT_NEAR(std::abs(at.s21), 1, 1e-9);
}

}  // namespace
}  // namespace rx57::circuit::matching_tests
