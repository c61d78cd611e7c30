// A filter the crystal cannot give is never a design: the outcome says so in
// Czech and names the widest bandwidth, which the synthesis does design,
// while a little more than that it does not.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/synthesis/synthesis.h"

namespace {

using rx57::synthesis::ResponseType;
using rx57::synthesis::SynthesisProblem;

rx57::synthesis::SynthesisInputs TooWide()
{
    rx57::synthesis::SynthesisInputs inputs;
    inputs.fsHz = 4432190;
    inputs.lmH = 0.10212;
    inputs.c0Pf = 6;
    inputs.crystals = 20;
    inputs.type = ResponseType::Butterworth;
    inputs.bandwidthHz = 4000;
    return inputs;
}

TEST(Infeasible, NamesTheWidestBandwidthInCzech)
{
    const auto outcome = rx57::synthesis::Synthesize(TooWide());
    EXPECT_FALSE(outcome.filter);
    EXPECT_EQ(outcome.problem, SynthesisProblem::TooWide);
    ASSERT_TRUE(outcome.widestHz);
    EXPECT_LT(*outcome.widestHz, 4000);
    EXPECT_NE(outcome.message.find("nelze"), std::string::npos) << outcome.message;
    EXPECT_NE(outcome.message.find("Nejširší pásmo, které lze navrhnout při -6 dB, je"), std::string::npos)
        << outcome.message;
}

TEST(Infeasible, WidestIsTheLimitOfTheSynthesisItself)
{
    const auto outcome = rx57::synthesis::Synthesize(TooWide());
    ASSERT_TRUE(outcome.widestHz);
    auto inputs = TooWide();
    inputs.bandwidthHz = *outcome.widestHz;
    EXPECT_TRUE(rx57::synthesis::Synthesize(inputs).filter);
    inputs.bandwidthHz = *outcome.widestHz * 1.03;
    EXPECT_FALSE(rx57::synthesis::Synthesize(inputs).filter);
}

TEST(Infeasible, CrystalsTooLossyForTheBandAreNoDesign)
{
    auto inputs = TooWide();
    inputs.type = ResponseType::Chebyshev;
    inputs.bandwidthHz = 300;
    inputs.q = 300;
    const auto outcome = rx57::synthesis::Synthesize(inputs);
    EXPECT_FALSE(outcome.filter);
    EXPECT_EQ(outcome.problem, SynthesisProblem::NotReached);
    EXPECT_NE(outcome.message.find(" Q"), std::string::npos) << outcome.message;
    EXPECT_FALSE(outcome.widestHz);
}

struct BadInput {
    const char* name;
    void (*spoil)(rx57::synthesis::SynthesisInputs&);
    const char* word;  // what the message must name
};

class RejectedInput : public testing::TestWithParam<BadInput> {};

TEST_P(RejectedInput, NamesTheFieldAndGivesNoDesign)
{
    auto inputs = TooWide();
    inputs.bandwidthHz = 500;
    GetParam().spoil(inputs);
    const auto outcome = rx57::synthesis::Synthesize(inputs);
    EXPECT_FALSE(outcome.filter);
    EXPECT_EQ(outcome.problem, SynthesisProblem::BadInput);
    EXPECT_NE(outcome.message.find(GetParam().word), std::string::npos) << outcome.message;
}

const BadInput kBadInputs[] = {
    {"NegativeLm", [](auto& in) { in.lmH = -0.1; }, "Lm"},
    {"ZeroFs", [](auto& in) { in.fsHz = 0; }, "sériové rezonance"},
    {"NotANumberQ", [](auto& in) { in.q = std::nan(""); }, "Q"},
    {"InfiniteBandwidth", [](auto& in) { in.bandwidthHz = INFINITY; }, "Šířka pásma"},
    {"EdgeAtFourDb", [](auto& in) { in.edgeDb = 4; }, "-3 nebo -6 dB"},
    {"NegativeC0", [](auto& in) { in.c0Pf = -1; }, "C0"},
    {"OneCrystal", [](auto& in) { in.crystals = 1; }, "krystalů"},
    {"TwentyOneCrystals", [](auto& in) { in.crystals = 21; }, "krystalů"},
    {"ZeroBandwidth", [](auto& in) { in.bandwidthHz = 0; }, "Šířka pásma"},
    {"BandwidthTypedInHertz", [](auto& in) { in.bandwidthHz = 2.4e6; }, "kHz"},
    {"RippleAboveThreeDb", [](auto& in) { in.type = ResponseType::Chebyshev; in.rippleDb = 3.5; }, "Zvlnění"},
    {"TablesWithoutNineCrystals", [](auto& in) { in.type = ResponseType::Tables; in.crystals = 9; }, "Tabulky"},
};

INSTANTIATE_TEST_SUITE_P(Fields, RejectedInput, testing::ValuesIn(kBadInputs),
                         [](const testing::TestParamInfo<BadInput>& info) { return info.param.name; });

}  // namespace
