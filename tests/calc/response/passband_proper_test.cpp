// The passband proper on curves drawn by hand, where the band is known to
// the hertz: a rippled top keeps its ripple's depth, a curve without ripple
// (or with less than a design is ever asked for) takes 1 dB.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc/response/passband_proper.h"

namespace rx57::response {
namespace {

struct ProperCase {
    const char* name;
    std::vector<CurvePoint> curve;
    std::optional<double> rippleDb;
    double depthDb, loOffsetHz, hiOffsetHz;
};

class PassbandProperCurve : public testing::TestWithParam<ProperCase> {};

TEST_P(PassbandProperCurve, SpansTheOutermostCrossingsOfItsDepth)
{
    const ProperCase& c = GetParam();
    const std::optional<PassbandProper> band = PassbandProperOf(c.curve, c.rippleDb);
    ASSERT_TRUE(band);
    EXPECT_DOUBLE_EQ(band->depthDb, c.depthDb);
    EXPECT_NEAR(band->loOffsetHz, c.loOffsetHz, 1e-9);
    EXPECT_NEAR(band->hiOffsetHz, c.hiOffsetHz, 1e-9);
}

// Two humps at -1 dB with a valley at -1.5 dB between them, the sides
// falling 1 dB per 100 Hz: the band runs from -1.5 dB on one side to -1.5 dB
// on the other, the valley inside it.
const std::vector<CurvePoint> kTwoHumps{{-300, -4}, {-200, -3}, {-100, -1}, {0, -1.5},
                                        {100, -1}, {200, -3}, {300, -4}};
// One hump at -2 dB, straight sides 1 dB per 100 Hz.
const std::vector<CurvePoint> kOneHump{{-300, -5}, {-200, -4}, {-100, -3}, {0, -2},
                                       {100, -3}, {200, -4}, {300, -5}};

INSTANTIATE_TEST_SUITE_P(
    Curves, PassbandProperCurve,
    testing::Values(ProperCase{"RippleOfHalfADecibel", kTwoHumps, 0.5, 0.5, -125, 125},
                    ProperCase{"NoRippleTakesOneDecibel", kOneHump, 0.0, 1, -100, 100},
                    ProperCase{"RippleJustBelowTheLeastTakesOneDecibel", kOneHump, 0.0099, 1, -100, 100},
                    ProperCase{"RippleOfTheLeastIsKept", kOneHump, 0.01, 0.01, -1, 1},
                    ProperCase{"NoRippleReadTakesOneDecibel", kOneHump, std::nullopt, 1, -100, 100},
                    ProperCase{"ACurveStillAboveTheDepthAtItsEnds", {{-10, -0.2}, {0, 0}, {10, -0.3}}, 0.0, 1, -10, 10}),
    [](const testing::TestParamInfo<ProperCase>& info) { return std::string(info.param.name); });

TEST(PassbandProper, CurveWithoutAPeakHasNone)
{
    EXPECT_FALSE(PassbandProperOf({}, 0.1));
    EXPECT_FALSE(PassbandProperOf({{0, -INFINITY}, {1, -INFINITY}}, 0.1));
}

}  // namespace
}  // namespace rx57::response
