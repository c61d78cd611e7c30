// Reading a crystal's sweep in each dialect of Touchstone that VNA software
// and lab analysers write, and refusing a bad file whole at the line of its
// first fault. Every file is written here from known S-parameters, in the
// test's own formatting, and read back against those values.
#include "calc/vna/touchstone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <string>
#include <vector>

namespace rx57::vna {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;
// Every value written with eleven or more digits; swapped or misconverted
// values differ by more than 0.01.
constexpr double kValueTolerance = 1e-9;

// A sweep across a 4.43 MHz crystal's neighbourhood: 250 Hz steps, and four
// S-parameters that differ from each other at every point.
std::vector<SweepPoint> ModelPoints(std::size_t count = kFewestSweepPoints)
{
    std::vector<SweepPoint> points(count);
    for (std::size_t k = 0; k < count; ++k) {
        const double i = static_cast<double>(k);
        points[k].hz = 4'430'000 + 250 * i;
        points[k].s11 = std::polar(0.2 + 0.03 * i, (10 + 7 * i) * kDegree);
        points[k].s21 = std::polar(0.95 - 0.02 * i, (-20 - 5 * i) * kDegree);
        points[k].s12 = std::polar(0.5 - 0.01 * i, (30 + 3 * i) * kDegree);
        points[k].s22 = std::polar(0.3 + 0.01 * i, (100 - 4 * i) * kDegree);
    }
    return points;
}

// A reciprocal two-port's, as [Matrix Format] Lower writes it.
std::vector<SweepPoint> ReciprocalPoints()
{
    std::vector<SweepPoint> points = ModelPoints();
    for (SweepPoint& p : points)
        p.s12 = p.s21;
    return points;
}

enum class Form { RI, MA, DB };

// How the test writes the rows.
struct Writer {
    double hzPerUnit = 1e6;
    Form form = Form::RI;
    const char* frequencyFormat = "%.17g";
    const char* valueFormat = "%.17g";
    const char* separator = " ";
    const char* lineEnd = "\n";
    const char* rowComment = "";
    bool onePort = false;
    bool n12First = false;      // [Two-Port Data Order] 12_21
    bool lowerTriangle = false;  // [Matrix Format] Lower: N11 N21 N22
    std::size_t pairsPerLine = 4;
};

std::string Printed(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Rows(const std::vector<SweepPoint>& points, const Writer& w)
{
    std::string out;
    for (const SweepPoint& p : points) {
        std::vector<std::complex<double>> pairs{p.s11, p.s21, p.s12, p.s22};
        if (w.onePort)
            pairs = {p.s11};
        else if (w.lowerTriangle)
            pairs = {p.s11, p.s21, p.s22};
        else if (w.n12First)
            pairs = {p.s11, p.s12, p.s21, p.s22};
        std::string line = Printed(w.frequencyFormat, p.hz / w.hzPerUnit);
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            if (i > 0 && i % w.pairsPerLine == 0) {
                out += line + (i == w.pairsPerLine ? w.rowComment : "") + w.lineEnd;
                line.clear();
            }
            const std::complex<double> z = pairs[i];
            const double first = w.form == Form::RI ? z.real()
                                 : w.form == Form::MA ? std::abs(z)
                                                      : 20 * std::log10(std::abs(z));
            const double second = w.form == Form::RI ? z.imag() : std::arg(z) / kDegree;
            line += w.separator + Printed(w.valueFormat, first) + w.separator + Printed(w.valueFormat, second);
        }
        out += line + (pairs.size() <= w.pairsPerLine ? w.rowComment : "") + w.lineEnd;
    }
    return out;
}

TwoPortSweep Expected(std::vector<SweepPoint> points, double referenceOhm = 50, bool onePort = false)
{
    if (onePort)
        for (SweepPoint& p : points)
            p.s21 = p.s12 = p.s22 = 0;
    return {referenceOhm, onePort, std::move(points)};
}

struct Dialect {
    const char* name;
    PortsFromName ports;
    std::string bytes;
    TwoPortSweep expected;
};
void PrintTo(const Dialect& c, std::ostream* os) { *os << c.name; }

Writer Written(Form form, double hzPerUnit)
{
    Writer w;
    w.form = form;
    w.hzPerUnit = hzPerUnit;
    return w;
}

std::vector<Dialect> Dialects()
{
    const std::vector<SweepPoint> model = ModelPoints();
    std::vector<Dialect> cases;

    Writer hobby = Written(Form::RI, 1);
    hobby.frequencyFormat = "%.0f";
    hobby.valueFormat = "%.11f";
    cases.push_back({"hobby_vna_hz_ri_integer_frequencies", PortsFromName::Two,
                     "! Touchstone file written by a hobby VNA program\n# Hz S RI R 50\n" + Rows(model, hobby),
                     Expected(model)});

    Writer lab = Written(Form::DB, 1);
    lab.frequencyFormat = "%+.11E";
    lab.valueFormat = "%+.11E";
    lab.separator = "\t";
    lab.lineEnd = "\r\n";
    cases.push_back({"lab_analyser_db_tabs_exponents_crlf", PortsFromName::Two,
                     "!Agilent Technologies,E5071C,MY46100542,A.09.10\r\n!Date: Thursday, December 17, 2026\r\n"
                     "!Freq\tS11:Cal(ON)\tS21:Cal(ON)\tS12:Cal(ON)\tS22:Cal(ON)\r\n# Hz S dB R 50.000\r\n" +
                         Rows(model, lab),
                     Expected(model)});

    Writer mhz = Written(Form::MA, 1e6);
    mhz.frequencyFormat = "%.9f";
    cases.push_back({"mhz_ma", PortsFromName::Two, "# MHz S MA R 50\n" + Rows(model, mhz), Expected(model)});

    cases.push_back({"option_fields_left_out_take_ghz_ma_50", PortsFromName::Two,
                     "#\n" + Rows(model, Written(Form::MA, 1e9)), Expected(model)});
    cases.push_back({"option_fields_in_any_order_and_case", PortsFromName::Two,
                     "# r 75 ri khz s\n" + Rows(model, Written(Form::RI, 1e3)), Expected(model, 75)});
    cases.push_back({"option_line_with_a_resistance_per_port", PortsFromName::Two,
                     "# MHz S RI R 60 60\n" + Rows(model, Written(Form::RI, 1e6)), Expected(model, 60)});

    Writer continued = Written(Form::RI, 1e6);
    continued.pairsPerLine = 1;
    continued.rowComment = " ! point";
    cases.push_back({"points_continued_over_lines_with_comments", PortsFromName::Two,
                     "# MHz S RI R 50\n" + Rows(model, continued), Expected(model)});

    cases.push_back({"byte_order_mark_and_later_option_lines_ignored", PortsFromName::Two,
                     "\xEF\xBB\xBF! header\r\n# MHz S RI R 50\r\n# GHz Z DB R 75\r\n" +
                         Rows(model, Written(Form::RI, 1e6)) + "# kHz S MA R 25\r\n",
                     Expected(model)});

    Writer mac = Written(Form::RI, 1e6);
    mac.lineEnd = "\r";
    cases.push_back({"old_macintosh_cr_line_ends", PortsFromName::Two,
                     "! header\r# MHz S RI R 50\r" + Rows(model, mac), Expected(model)});

    cases.push_back({"version_1_noise_parameters_after_the_data", PortsFromName::Two,
                     "# GHz S MA R 50\n" + Rows(model, Written(Form::MA, 1e9)) +
                         "! noise parameters\n0.00443 1.2 0.5 20 0.3\n0.004431 1.3 0.5 22 0.3\n",
                     Expected(model)});

    Writer onePort = Written(Form::MA, 1e3);
    onePort.onePort = true;
    cases.push_back({"s1p_khz_ma", PortsFromName::One, "! crystal\n# kHz S MA R 50\n" + Rows(model, onePort),
                     Expected(model, 50, true)});

    Writer n12First = Written(Form::RI, 1e9);
    n12First.n12First = true;
    cases.push_back({"version_2_0_order_12_21", PortsFromName::Unknown,
                     "[Version] 2.0\n# GHz S RI R 50\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
                     "[Number of Frequencies] 20\n[Reference] 75\n75\n[Network Data]\n" +
                         Rows(model, n12First) + "[End]\n",
                     Expected(model, 75)});
    cases.push_back({"version_2_0_order_21_12", PortsFromName::Two,
                     "[Version] 2.0\n# GHz S RI R 25\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n"
                     "[Number of Frequencies] 20\n[Network Data]\n" +
                         Rows(model, Written(Form::RI, 1e9)) + "[End]\n",
                     Expected(model, 25)});

    cases.push_back({"version_2_1_information_matrix_and_noise", PortsFromName::Unknown,
                     "[Version] 2.1\n# Hz S DB R 50\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n"
                     "[Number of Frequencies] 20\n[Number of Noise Frequencies] 2\n[Matrix Format] Full\n"
                     "[Begin Information]\n[Manufacturer] RX57\n[A Keyword Of Later Versions] 1 2 3\n"
                     "[End Information]\n[Network Data]\n" +
                         Rows(model, Written(Form::DB, 1)) +
                         "[Noise Data]\n4430000 1.2 0.5 20 0.3\n4431000 1.3 0.5 22 0.3\n[End]\nwhat follows the end\n",
                     Expected(model)});

    Writer lower = Written(Form::MA, 1e6);
    lower.lowerTriangle = true;
    cases.push_back({"version_2_lower_matrix_of_a_reciprocal_two_port", PortsFromName::Unknown,
                     "[Version] 2.0\n# MHz S MA R 50\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
                     "[Number of Frequencies] 20\n[Matrix Format] Lower\n[Network Data]\n" +
                         Rows(ReciprocalPoints(), lower) + "[End]\n",
                     Expected(ReciprocalPoints())});

    Writer v2OnePort = Written(Form::RI, 1e6);
    v2OnePort.onePort = true;
    cases.push_back({"version_2_one_port_whatever_the_name", PortsFromName::Two,
                     "[Version] 2.0\n# MHz S RI\n[Number of Ports] 1\n[Number of Frequencies] 20\n"
                     "[Reference] 50\n[Network Data]\n" +
                         Rows(model, v2OnePort) + "[End]\n",
                     Expected(model, 50, true)});
    return cases;
}

void ExpectNearValue(std::complex<double> got, std::complex<double> expected, const char* name, std::size_t point)
{
    EXPECT_NEAR(got.real(), expected.real(), kValueTolerance) << name << " at point " << point;
    EXPECT_NEAR(got.imag(), expected.imag(), kValueTolerance) << name << " at point " << point;
}

class TouchstoneDialects : public testing::TestWithParam<Dialect> {};

TEST_P(TouchstoneDialects, ReadToTheValuesTheFileWasWrittenFrom)
{
    const TouchstoneResult result = ReadTouchstone(GetParam().bytes, GetParam().ports);
    ASSERT_FALSE(result.error) << TouchstoneErrorText(*result.error);
    ASSERT_TRUE(result.sweep);
    const TwoPortSweep& got = *result.sweep;
    const TwoPortSweep& expected = GetParam().expected;
    EXPECT_EQ(got.referenceOhm, expected.referenceOhm);
    EXPECT_EQ(got.onePort, expected.onePort);
    ASSERT_EQ(got.points.size(), expected.points.size());
    for (std::size_t i = 0; i < got.points.size(); ++i) {
        EXPECT_NEAR(got.points[i].hz, expected.points[i].hz, expected.points[i].hz * 1e-13) << "point " << i;
        ExpectNearValue(got.points[i].s11, expected.points[i].s11, "s11", i);
        ExpectNearValue(got.points[i].s21, expected.points[i].s21, "s21", i);
        ExpectNearValue(got.points[i].s12, expected.points[i].s12, "s12", i);
        ExpectNearValue(got.points[i].s22, expected.points[i].s22, "s22", i);
    }
}

INSTANTIATE_TEST_SUITE_P(Touchstone, TouchstoneDialects, testing::ValuesIn(Dialects()),
                         [](const auto& info) { return std::string(info.param.name); });

// The files the refusals are made from: a version-1 file with the option
// line on line 1 and point k on line k + 2, and a version-2 file with its
// keywords on lines 1 to 7, point k on line k + 8 and [End] on line 28.
std::string Version1File(std::size_t points = kFewestSweepPoints)
{
    return "# MHz S RI R 50\n" + Rows(ModelPoints(points), Written(Form::RI, 1e6));
}

std::string Version2File()
{
    Writer w = Written(Form::RI, 1e6);
    w.n12First = true;
    return "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
           "[Number of Frequencies] 20\n[Reference] 50 50\n[Network Data]\n" +
           Rows(ModelPoints(), w) + "[End]\n";
}

// The text with its 1-based line `number` replaced.
std::string WithLine(const std::string& text, std::size_t number, const std::string& replacement)
{
    std::size_t begin = 0;
    for (std::size_t n = 1; n < number; ++n)
        begin = text.find('\n', begin) + 1;
    return text.substr(0, begin) + replacement + text.substr(text.find('\n', begin));
}

// Point k of Version1File as its line, with word `at` (0 the frequency)
// replaced, or left out when `replacement` is empty.
std::string PointLine(std::size_t k, std::size_t at, const std::string& replacement)
{
    std::string row = Rows({ModelPoints()[k]}, Written(Form::RI, 1e6));
    row.pop_back();
    std::vector<std::string> words;
    for (std::size_t begin = 0; begin != std::string::npos;) {
        const std::size_t end = row.find(' ', begin);
        words.push_back(row.substr(begin, end == std::string::npos ? end : end - begin));
        begin = end == std::string::npos ? end : end + 1;
    }
    words[at] = replacement;
    std::string line;
    for (const std::string& w : words)
        if (!w.empty())
            line += (line.empty() ? "" : " ") + w;
    return line;
}

std::string CrLineEnds(std::string text)
{
    std::ranges::replace(text, '\n', '\r');
    return text;
}

struct RefusedFile {
    const char* name;
    PortsFromName ports;
    std::string bytes;
    TouchstoneProblem problem;
    std::size_t line;
};
void PrintTo(const RefusedFile& c, std::ostream* os) { *os << c.name; }

using P = TouchstoneProblem;
constexpr PortsFromName kTwo = PortsFromName::Two;

std::vector<RefusedFile> Refusals()
{
    const std::string v1 = Version1File();
    const std::string v2 = Version2File();
    return {
        {"empty", kTwo, "", P::Empty, 0},
        {"blanks_after_a_byte_order_mark", kTwo, "\xEF\xBB\xBF \r\n\t\n", P::Empty, 0},
        {"comments_and_an_option_line_only", kTwo, "! VNA\n# MHz S RI R 50\n", P::NoData, 0},
        {"one_point_fewer_than_a_fit_needs", kTwo, Version1File(kFewestSweepPoints - 1), P::TooFewPoints, 0},
        {"name_without_a_port_count", PortsFromName::Unknown, v1, P::UnknownPortCount, 0},
        {"name_of_a_four_port", PortsFromName::More, v1, P::TooManyPorts, 0},
        {"unit_thz", kTwo, WithLine(v1, 1, "# THz S RI R 50"), P::UnknownOption, 1},
        {"y_parameters", kTwo, WithLine(v1, 1, "# MHz Y RI R 50"), P::NotSParameters, 1},
        {"unit_twice", kTwo, WithLine(v1, 1, "# MHz S RI GHz R 50"), P::RepeatedOption, 1},
        {"reference_zero", kTwo, WithLine(v1, 1, "# MHz S RI R 0"), P::BadReference, 1},
        {"reference_left_out_after_r", kTwo, WithLine(v1, 1, "# MHz S RI R"), P::BadReference, 1},
        {"references_per_port_differ", kTwo, WithLine(v1, 1, "# MHz S RI R 50 75"), P::ReferencesDiffer, 1},
        {"option_line_after_the_data", kTwo, v1.substr(v1.find('\n') + 1) + "# MHz S RI R 50\n", P::Misplaced, 21},
        {"keyword_in_a_version_1_file", kTwo, "[Number of Ports] 2\n" + v1, P::Misplaced, 1},
        {"value_not_a_number", kTwo, WithLine(v1, 7, PointLine(5, 3, "0.2x")), P::NotANumber, 7},
        {"value_not_a_number_with_cr_line_ends", kTwo, CrLineEnds(WithLine(v1, 7, PointLine(5, 3, "0.2x"))),
         P::NotANumber, 7},
        {"value_nan", kTwo, WithLine(v1, 8, PointLine(6, 2, "nan")), P::NotANumber, 8},
        {"value_infinite", kTwo, WithLine(v1, 9, PointLine(7, 5, "-inf")), P::NotANumber, 9},
        {"value_beyond_double", kTwo, WithLine(v1, 10, PointLine(8, 4, "1e999")), P::NumberOutOfRange, 10},
        {"decibels_beyond_double", kTwo,
         WithLine(WithLine(v1, 1, "# MHz S DB R 50"), 5, PointLine(3, 1, "7000")), P::NumberOutOfRange, 5},
        {"point_one_value_short", kTwo, WithLine(v1, 11, PointLine(9, 8, "")), P::WrongValueCount, 11},
        {"point_one_value_long", kTwo, WithLine(v1, 12, PointLine(10, 8, "0.1 0.2")), P::WrongValueCount, 12},
        {"last_point_cut_short", kTwo, v1 + "4.44 0.1 0.2\n", P::WrongValueCount,
         22},
        {"continued_point_cut_short_by_the_next", kTwo, WithLine(v1, 13, "4.433 0.1 0.2"), P::WrongValueCount, 13},
        {"one_port_rows_in_a_file_named_two_port", kTwo, "# MHz S RI R 50\n" + [] {
             Writer w = Written(Form::RI, 1e6);
             w.onePort = true;
             return Rows(ModelPoints(), w);
         }(),
         P::WrongValueCount, 2},
        {"two_port_rows_in_a_file_named_one_port", PortsFromName::One, v1, P::WrongValueCount, 2},
        {"frequency_repeated", kTwo, WithLine(v1, 13, PointLine(10, 0, "4.4325")), P::FrequencyNotIncreasing, 13},
        {"frequency_falling", kTwo, WithLine(v1, 14, PointLine(12, 0, "4.43")), P::FrequencyNotIncreasing, 14},
        {"frequency_zero", kTwo, WithLine(v1, 2, PointLine(0, 0, "0")), P::FrequencyNotPositive, 2},
        {"frequency_negative", kTwo, WithLine(v1, 2, PointLine(0, 0, "-4.43")), P::FrequencyNotPositive, 2},
        {"version_3", kTwo, WithLine(v2, 1, "[Version] 3.0"), P::UnsupportedVersion, 1},
        {"z_parameters_version_2", kTwo, WithLine(v2, 2, "# MHz Z RI R 50"), P::NotSParameters, 2},
        {"three_ports", kTwo, WithLine(v2, 3, "[Number of Ports] 3"), P::TooManyPorts, 3},
        {"no_two_port_data_order", kTwo, WithLine(v2, 4, "! left out"), P::MissingKeyword, 7},
        {"two_port_data_order_unknown", kTwo, WithLine(v2, 4, "[Two-Port Data Order] 12-21"), P::BadKeywordValue,
         4},
        {"no_number_of_frequencies", kTwo, WithLine(v2, 5, "! left out"), P::MissingKeyword, 7},
        {"number_of_frequencies_one_more", kTwo, WithLine(v2, 5, "[Number of Frequencies] 21"),
         P::FrequencyCountMismatch, 5},
        {"references_differ", kTwo, WithLine(v2, 6, "[Reference] 50 75"), P::ReferencesDiffer, 6},
        {"reference_for_one_port_of_two", kTwo, WithLine(v2, 6, "[Reference] 50"), P::ReferenceCount, 6},
        {"unknown_keyword", kTwo, WithLine(v2, 6, "[Referenc] 50 50"), P::UnknownKeyword, 6},
        {"matrix_format_diagonal", kTwo, WithLine(v2, 6, "[Matrix Format] Diagonal"), P::BadKeywordValue, 6},
        {"mixed_mode_order", kTwo, WithLine(v2, 6, "[Mixed-Mode Order] D2,1 C2,1"), P::MixedMode, 6},
        {"data_before_network_data", kTwo, WithLine(v2, 7, "! left out"), P::Misplaced, 8},
        {"version_2_point_one_value_short", kTwo, WithLine(v2, 9, "4.43025 0.1 0.2 0.3 0.4 0.5 0.6 0.7"),
         P::WrongValueCount, 9},
    };
}

class TouchstoneRefusals : public testing::TestWithParam<RefusedFile> {};

TEST_P(TouchstoneRefusals, AreWholeAndNameTheLineOfTheFirstFault)
{
    const TouchstoneResult result = ReadTouchstone(GetParam().bytes, GetParam().ports);
    ASSERT_TRUE(result.error);
    EXPECT_FALSE(result.sweep);
    EXPECT_EQ(result.error->problem, GetParam().problem) << TouchstoneErrorText(*result.error);
    EXPECT_EQ(result.error->line, GetParam().line) << TouchstoneErrorText(*result.error);
    EXPECT_FALSE(TouchstoneErrorText(*result.error).empty());
}

INSTANTIATE_TEST_SUITE_P(Touchstone, TouchstoneRefusals, testing::ValuesIn(Refusals()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TouchstoneErrorText, NamesTheLineAndWhatIsWrongThere)
{
    const std::string v1 = Version1File();
    const TouchstoneResult notANumber = ReadTouchstone(WithLine(v1, 7, PointLine(5, 3, "0.2x")), kTwo);
    ASSERT_TRUE(notANumber.error);
    EXPECT_EQ(TouchstoneErrorText(*notANumber.error), "Řádek 7: „0.2x“ není číslo.");

    const TouchstoneResult cut = ReadTouchstone(v1 + "4.44 0.1 0.2\n0.3 0.4\n", kTwo);
    ASSERT_TRUE(cut.error);
    EXPECT_EQ(TouchstoneErrorText(*cut.error), "Řádek 22: bod, který zde začíná, má do konce řádku 23 celkem 5 čísel "
                                               "místo 9.");

    const TouchstoneResult few = ReadTouchstone(Version1File(3), kTwo);
    ASSERT_TRUE(few.error);
    EXPECT_EQ(TouchstoneErrorText(*few.error), "Soubor má jen 3 body; k proložení krystalu je potřeba aspoň 20.");

    const TouchstoneResult y = ReadTouchstone(WithLine(v1, 1, "# MHz y RI R 50"), kTwo);
    ASSERT_TRUE(y.error);
    EXPECT_EQ(TouchstoneErrorText(*y.error), "Řádek 1: soubor obsahuje parametry Y; program čte jen S-parametry.");
}

struct FileName {
    const char* name;
    PortsFromName ports;
};

TEST(TouchstoneFileNames, GiveTheVersion1PortCount)
{
    for (const FileName& c : {FileName{"crystal.s1p", PortsFromName::One}, FileName{"X7.S2P", PortsFromName::Two},
                              FileName{"/home/a.b/filter.s4p", PortsFromName::More},
                              FileName{"switch.s12p", PortsFromName::More},
                              FileName{"sweep.ts", PortsFromName::Unknown}, FileName{"x.s0p", PortsFromName::Unknown},
                              FileName{"x.sp", PortsFromName::Unknown}, FileName{"s2p", PortsFromName::Unknown},
                              FileName{"dir.s2p/sweep", PortsFromName::Unknown},
                              FileName{"sweep.s2p.txt", PortsFromName::Unknown}})
        EXPECT_EQ(PortsFromFileName(c.name), c.ports) << c.name;
}

}  // namespace
}  // namespace rx57::vna
