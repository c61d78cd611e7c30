// The ladder CSV: which cell each kind of element fills, names that need
// quoting, and numbers that read back as the very same doubles.
#include "calc/circuit/ladder_csv.h"

#include "calc/circuit/unit_scale.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace rx57::circuit {
namespace {

// The value is in the base unit of its kind: ohms for a termination, farads for a capacitor,
// henries for an inductor. The writer converts the last two to picofarads and microhenries.
Element Make(ElementKind kind, std::string name, double value, double lossOhm = 0)
{
    Element element;
    element.kind = kind;
    element.name = std::move(name);
    element.value = value;
    element.lossOhm = lossOhm;
    return element;
}

// The parameters are given in the order of the last four columns: series frequency in Hz, Lm in
// henries, C0 in farads, Rm in ohms. The plain value stays unset, as a crystal's row does not show
// it.
Element Crystal(std::string name, CrystalParameters parameters)
{
    Element element;
    element.kind = ElementKind::Crystal;
    element.name = std::move(name);
    element.crystal = parameters;
    return element;
}

// Each row has nine cells whatever its kind, and those that do not apply stay empty. A zero that
// does apply is written as 0, as for the loss of L1 and the C0 of X2, so empty and zero remain
// distinct.
TEST(LadderCsv, EachKindFillsItsOwnCells)
{
    Circuit circuit;
    // The two odd names test the quoting: a comma puts the name in quotes, and quotes inside a
    // name are doubled as well. The 1e-11 H of L2 becomes 1e-05 µH, which shows that exponents may
    // appear.
    circuit.elements = {
        Make(ElementKind::Termination, "R", 975.25),
        Make(ElementKind::SeriesC, "C,S1", 0.1e-12),
        Crystal("X1", {4432190.5, 0.10212121371361625, 4e-12, 0}),
        Make(ElementKind::ShuntC, "C\"1\"", 31.7e-12),
        Make(ElementKind::SeriesL, "L1", 2.2e-6, 0),
        Make(ElementKind::ShuntL, "L2", 1e-11, 0.35),
        Crystal("X2", {1e7, 0.0125, 0, 2.5e-5}),
        Make(ElementKind::Termination, "RG", 1e20),
    };
    EXPECT_EQ(LadderCsv(circuit),
              "element,name,c_pf,l_uh,r_ohm,fs_hz,lm_h,c0_pf,rm_ohm\n"
              "termination,R,,,975.25,,,,\n"
              "series_c,\"C,S1\",0.1,,,,,,\n"
              "crystal,X1,,,,4432190.5,0.10212121371361625,4,0\n"
              "shunt_c,\"C\"\"1\"\"\",31.7,,,,,,\n"
              "series_l,L1,,2.2,0,,,,\n"
              "shunt_l,L2,,1e-05,0.35,,,,\n"
              "crystal,X2,,,,1e+07,0.0125,0,2.5e-05\n"
              "termination,RG,,,1e+20,,,,\n");
}

TEST(LadderCsv, AnEmptyCircuitIsTheHeaderAlone)
{
    // The header constant has no line break of its own; the writer adds it even when no row
    // follows.
    EXPECT_EQ(LadderCsv({}), std::string(kLadderCsvHeader) + "\n");
}

// A part that came as picofarads or microhenries is written as it came,
// though the circuit holds farads and henries: 2.2 pF, not
// 2.2000000000000003 as 2.2 times the double nearest 1e-12 would give.
TEST(LadderCsv, PartsKeepTheTextTheyCameAs)
{
    Circuit circuit;
    for (const double pf : {2.2, 2.7, 3.3, 5.6, 6.8, 22.0, 220.0, 2700.0, 3300.0, 0.47, 36.8, 31.857})
        circuit.elements.push_back(Make(ElementKind::ShuntC, "C", FaradsFromPf(pf)));
    // Sixteen digits, to show that inductances keep long values too and not just short catalogue
    // ones.
    circuit.elements.push_back(Make(ElementKind::SeriesL, "L", HenriesFromUh(7.574803722959169)));
    EXPECT_EQ(LadderCsv(circuit), std::string(kLadderCsvHeader) + "\n"
                                      "shunt_c,C,2.2,,,,,,\nshunt_c,C,2.7,,,,,,\nshunt_c,C,3.3,,,,,,\n"
                                      "shunt_c,C,5.6,,,,,,\nshunt_c,C,6.8,,,,,,\nshunt_c,C,22,,,,,,\n"
                                      "shunt_c,C,220,,,,,,\nshunt_c,C,2700,,,,,,\nshunt_c,C,3300,,,,,,\n"
                                      "shunt_c,C,0.47,,,,,,\nshunt_c,C,36.8,,,,,,\nshunt_c,C,31.857,,,,,,\n"
                                      "series_l,L,,7.574803722959169,0,,,,\n");
}

struct RoundTripCase {
    const char* name;
    double value;
};

class NumberRoundTrip : public testing::TestWithParam<RoundTripCase> {};

// Every numeric cell of a crystal row parsed back must be bit for bit the
// double written; C0, written in picofarads, read back into farads.
TEST_P(NumberRoundTrip, ReadsBackAsTheSameDouble)
{
    // One value fills all four parameters, so each column is tested with it, however unlikely it
    // is for a crystal.
    const double v = GetParam().value;
    Circuit circuit;
    circuit.elements = {Crystal("X1", {v, v, v, v})};
    const std::string csv = LadderCsv(circuit);
    const std::string row = csv.substr(csv.find('\n') + 1);
    // Drops the final line break, which would otherwise stay attached to the last cell. Splitting
    // at plain commas is enough because the name X1 needs no quotes.
    std::istringstream cells(row.substr(0, row.size() - 1));
    std::vector<std::string> texts;
    for (std::string cell; std::getline(cells, cell, ',');)
        texts.push_back(cell);
    ASSERT_EQ(texts.size(), 9u) << row;
    for (std::size_t i = 5; i < 9; ++i) {
        double back = 0;
        // Column 7 is C0 in picofarads. Its decimal exponent is shifted while the text is parsed;
        // multiplying the parsed number by 1e-12 would round a second time and could miss the last
        // bit.
        if (i == 7) {
            const std::optional<double> farads = ParseShifted(texts[i], -12);
            ASSERT_TRUE(farads) << texts[i];
            back = *farads;
        } else {
            const auto [end, error] = std::from_chars(texts[i].data(), texts[i].data() + texts[i].size(), back);
            ASSERT_EQ(error, std::errc()) << texts[i];
            // The whole cell must be consumed, or trailing characters after a valid number would
            // go unnoticed.
            EXPECT_EQ(end, texts[i].data() + texts[i].size()) << texts[i];
        }
        // Compares bits because == takes -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(v)) << texts[i];
    }
}

// The values need many digits or lie at the limits of double: 0.1 + 0.2 is 0.30000000000000004.
// The largest, about 1.8e308 farads, is about 1.8e320 in picofarads, beyond any double, so its C0
// cell cannot come from a multiplication by 1e12.
INSTANTIATE_TEST_SUITE_P(
    Doubles, NumberRoundTrip,
    testing::Values(RoundTripCase{"PointOnePlusPointTwo", 0.1 + 0.2}, RoundTripCase{"OneThird", 1.0 / 3},
                    RoundTripCase{"OneUlpAboveFs", std::nextafter(4432190.0, 5e6)},
                    RoundTripCase{"SmallestNormal", std::numeric_limits<double>::min()},
                    RoundTripCase{"Subnormal", std::numeric_limits<double>::denorm_min()},
                    RoundTripCase{"Largest", std::numeric_limits<double>::max()},
                    RoundTripCase{"NegativeZero", -0.0}, RoundTripCase{"Picofarads", 37.73837476359183}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rx57::circuit
