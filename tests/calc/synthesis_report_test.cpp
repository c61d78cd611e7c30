// The report of a synthesized filter, on a small hand-made result: every
// line as the window and the command line show it, and the title of each
// response type.
#include "calc/synthesis/synthesis_report.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/calc/named_element.h"

namespace rx57::synthesis {
namespace {

using circuit::Element;
using circuit::ElementKind;

constexpr auto Make = test::NamedElement;

SynthesizedFilter TwoCrystalFilter()
{
    Element crystal;
    crystal.kind = ElementKind::Crystal;
    crystal.crystal = {4432190, 0.10212121371361625, 3.5e-12, 28.4};
    Element x1 = crystal, x2 = crystal;
    x1.name = "X1";
    x2.name = "X2";
    SynthesizedFilter filter;
    filter.circuit.elements = {Make(ElementKind::Termination, "R", 974.5), Make(ElementKind::SeriesC, "CS1", 27.349e-12),
                               x1, Make(ElementKind::ShuntC, "C1", 27.35e-12), x2,
                               Make(ElementKind::SeriesC, "CS2", 27.349e-12), Make(ElementKind::Termination, "R", 974.5)};
    filter.terminationOhm = 974.5;
    filter.loadOhm = 974.5;
    filter.achieved = {2012.3456, 2400.0004, 0.005, 1.2349, 4433412.3456};
    return filter;
}

TEST(SynthesisReport, ListsTheUsedPartsAndWhatTheDesignAchieves)
{
    SynthesisInputs inputs;
    inputs.fsHz = 4432190;
    inputs.lmH = 0.10212121371361625;
    inputs.c0Pf = 3.5;
    inputs.q = 80000;
    inputs.crystals = 2;
    inputs.type = ResponseType::Butterworth;
    inputs.bandwidthHz = 2000;
    inputs.edgeDb = 3;
    const SynthesizedFilter filter = TwoCrystalFilter();
    circuit::Circuit used = filter.circuit;
    used.elements[3].value = 27e-12;  // the builder's part, not the computed value
    EXPECT_EQ(SynthesisReport(inputs, filter, used),
              (std::vector<std::string>{
                  "**********************************************",
                  " Syntéza: Butterworth, 2 krystaly",
                  "**********************************************",
                  " Krystal: fs = 4432.190 kHz, Lm = 0.102121 H, C0 = 3.5 pF, Q = 80000",
                  " Šířka pásma B = 2.000 kHz při -3 dB",
                  "",
                  " R = 975 ohm",
                  " CS1 sériový = 27.3 pF",
                  " X1 krystal",
                  " C1 na zem = 27.0 pF",
                  " X2 krystal",
                  " CS2 sériový = 27.3 pF",
                  " R = 975 ohm",
                  "",
                  " Impedance R = 975 ohm",
                  " Simulace s vypočtenými hodnotami:",
                  " Střed pásma = 4433.412 kHz",
                  " Šířka pásma -3 dB = 2.012 kHz",
                  " Šířka pásma -6 dB = 2.400 kHz",
                  " Zvlnění = 0.01 dB",
                  " Vložný útlum = 1.23 dB",
              }));
}

struct TitleCase {
    const char* name;
    ResponseType type;
    double rippleDb;
    int crystals;
    std::string title;
};

class Title : public testing::TestWithParam<TitleCase> {};

TEST_P(Title, NamesTheTypeAndTheSize)
{
    const TitleCase& c = GetParam();
    SynthesisInputs inputs;
    inputs.type = c.type;
    inputs.rippleDb = c.rippleDb;
    inputs.crystals = c.crystals;
    const std::vector<std::string> lines = SynthesisReport(inputs, {}, {});
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], c.title);
}

INSTANTIATE_TEST_SUITE_P(
    Types, Title,
    testing::Values(TitleCase{"ChebyshevHalfDecibel", ResponseType::Chebyshev, 0.5, 5, " Syntéza: Čebyšev 0.5 dB, 5 krystalů"},
                    TitleCase{"ChebyshevLeastRipple", ResponseType::Chebyshev, 0.01, 4, " Syntéza: Čebyšev 0.01 dB, 4 krystaly"},
                    TitleCase{"BesselIgnoresRipple", ResponseType::Bessel, 0.5, 20, " Syntéza: Bessel, 20 krystalů"},
                    TitleCase{"Tables", ResponseType::Tables, 0.1, 10, " Syntéza: tabulky RX57, 10 krystalů"}),
    [](const testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rx57::synthesis
