// The figures of hand-made curves: straight segments between knots, so every
// edge, width and loss below is worked out with a pencil, and the linear
// interpolation between samples is exact on them.
#include "calc/response/filter_response.h"

#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

namespace rx57::response {
namespace {

using Knots = std::vector<std::pair<double, double>>;  // offset Hz, dB

double Between(const Knots& knots, double offset)
{
    for (std::size_t k = 1; k < knots.size(); ++k) {
        const auto [x0, y0] = knots[k - 1];
        const auto [x1, y1] = knots[k];
        if (offset <= x1)
            return y0 + (offset - x0) * (y1 - y0) / (x1 - x0);
    }
    return knots.back().second;
}

// Samples every 10 Hz, so every knot is a sample.
std::vector<CurvePoint> Sampled(const Knots& knots, double lo, double hi)
{
    std::vector<CurvePoint> curve;
    for (double offset = lo; offset <= hi; offset += 10)
        curve.push_back({offset, Between(knots, offset)});
    return curve;
}

using Maybe = std::optional<double>;

struct AnalyseCase {
    const char* name;
    Knots knots;
    double lo, hi;
    Maybe bandwidth3, bandwidth6, bandwidth60, shapeFactor, centre, insertionLoss, ripple;
};

class FiguresOfACurve : public testing::TestWithParam<AnalyseCase> {};

void ExpectFigure(const char* what, const Maybe& actual, const Maybe& expected)
{
    ASSERT_EQ(actual.has_value(), expected.has_value()) << what;
    if (expected) {
        EXPECT_NEAR(*actual, *expected, 1e-6) << what;
    }
}

TEST_P(FiguresOfACurve, AreThoseWorkedOutByHand)
{
    const AnalyseCase& c = GetParam();
    const Figures figures = Analyse(Sampled(c.knots, c.lo, c.hi));
    ExpectFigure("bandwidth3", figures.bandwidth3Hz, c.bandwidth3);
    ExpectFigure("bandwidth6", figures.bandwidth6Hz, c.bandwidth6);
    ExpectFigure("bandwidth60", figures.bandwidth60Hz, c.bandwidth60);
    ExpectFigure("shape factor", figures.shapeFactor, c.shapeFactor);
    ExpectFigure("centre", figures.centreOffsetHz, c.centre);
    ExpectFigure("insertion loss", figures.insertionLossDb, c.insertionLoss);
    ExpectFigure("ripple", figures.rippleDb, c.ripple);
}

const Maybe kNone;

INSTANTIATE_TEST_SUITE_P(
    HandMadeCurves, FiguresOfACurve,
    testing::Values(
        // 0.01 dB/Hz each side of a 0 dB peak: 3, 6, 60 dB at 300, 600, 6000 Hz.
        AnalyseCase{"SymmetricTriangle", {{-10000, -100}, {0, 0}, {10000, -100}}, -10000, 10000,
                    600, 1200, 12000, 10, 0, 0, 0},
        // 0.01 dB/Hz below, 0.02 dB/Hz above a -2 dB peak: the -6 dB edges at
        // -600 and +300, the centre at -150 where the curve is -3.5 dB.
        AnalyseCase{"LopsidedTriangleWithLoss", {{-10000, -102}, {0, -2}, {5000, -102}}, -10000, 5000,
                    450, 900, 9000, 10, -150, 3.5, 0},
        // Two 0 dB humps at +-400 Hz with a -1 dB valley between, then
        // 100 dB per 4600 Hz: 3 dB down 138 Hz outside the humps.
        AnalyseCase{"TwoHumpsWithOneDecibelRipple",
                    {{-5000, -100}, {-400, 0}, {0, -1}, {400, 0}, {5000, -100}}, -5000, 5000,
                    1076, 1352, 6320, 6320.0 / 1352, 0, 1, 1},
        // The curve comes back up to -50 dB beyond -70 dB: the -60 dB edge
        // stays at the first crossing, 3000 * 60 / 70 Hz from the peak.
        AnalyseCase{"StopbandReboundDoesNotMoveTheEdge",
                    {{-9000, -100}, {-6000, -50}, {-3000, -70}, {0, 0}, {3000, -70}, {6000, -50}, {9000, -100}},
                    -9000, 9000, 3000.0 * 6 / 70, 3000.0 * 12 / 70, 3000.0 * 120 / 70, 10, 0, 0, 0},
        AnalyseCase{"SpanTooNarrowForSixtyDecibels", {{-10000, -100}, {0, 0}, {10000, -100}}, -3000, 3000,
                    600, 1200, kNone, kNone, 0, 0, 0},
        AnalyseCase{"FlatCurveHasNoEdges", {{-1000, -1}, {1000, -1}}, -1000, 1000,
                    kNone, kNone, kNone, kNone, kNone, kNone, kNone}),
    [](const testing::TestParamInfo<AnalyseCase>& info) { return info.param.name; });

TEST(FiguresOfACurve, EmptyCurveHasNone)
{
    const Figures figures = Analyse({});
    EXPECT_FALSE(figures.bandwidth6Hz || figures.insertionLossDb || figures.rippleDb);
}

}  // namespace
}  // namespace rx57::response
