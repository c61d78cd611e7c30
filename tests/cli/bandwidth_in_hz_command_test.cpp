// Every mode that takes B warns on standard error when it was typed in Hz,
// with the report's own words, and otherwise prints and exits as it does
// without the warning; B in kHz gives no warning at all.
#include "tests/cli/invoke_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace rx57 {
namespace {

using test::ProcessResult;

const std::string kWarningLine =
    "rx57-report: varování: Šířka pásma se zadává v kHz, ne v Hz (např. 2.4, ne 2400).\n";
const std::string kBatchSample = RX57_BATCH_SAMPLE;

// Stand-ins in a case's arguments for B and for a file the mode writes.
const std::string kB = "{B}";
const std::string kPdf = "{PDF}";

struct ModeCase {
    const char* name;
    std::vector<std::string> arguments;
    int status;              // with B in Hz: a refusal keeps its own
    std::string outputStart;  // of standard output, the mode's own header
    bool warnedInHz = true;  // the report names the cause in its notice instead
};

// The five fields with B as the stand-in, after the mode's options.
std::vector<std::string> WithFields(std::vector<std::string> options)
{
    options.insert(options.end(), {"4432.19", "4433.33", "4433.00", kB, "10"});
    return options;
}

std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

class BandwidthInHz : public testing::TestWithParam<ModeCase> {
protected:
    void SetUp() override
    {
        // A parameterised test's name holds a slash.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        folder_ = std::filesystem::temp_directory_path() / ("rx57-bandwidth-" + name);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Neither a display nor a platform, as --sheet runs in a script.
    ProcessResult Run(const std::string& bandwidth) const
    {
        std::vector<std::string> arguments{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM",
                                           RX57_REPORT_PATH};
        for (const std::string& argument : GetParam().arguments)
            arguments.push_back(argument == kB ? bandwidth : argument == kPdf ? Sheet().string() : argument);
        return test::RunProcess("/usr/bin/env", arguments);
    }

    std::filesystem::path Sheet() const { return folder_ / "list.pdf"; }
    bool WritesSheet() const
    {
        const std::vector<std::string>& arguments = GetParam().arguments;
        return std::find(arguments.begin(), arguments.end(), kPdf) != arguments.end();
    }

    std::filesystem::path folder_;
};

TEST_P(BandwidthInHz, WarnsOnceFirstOnStandardErrorAndOtherwisePrintsAsEver)
{
    const ModeCase& c = GetParam();
    const ProcessResult hz = Run("2400");
    EXPECT_EQ(hz.exitStatus, c.status) << hz.err;
    if (c.status == 0)
        EXPECT_TRUE(hz.out.starts_with(c.outputStart)) << hz.out.substr(0, 200);
    else
        EXPECT_EQ(hz.out, "");
    EXPECT_EQ(std::filesystem::exists(Sheet()), WritesSheet());
    if (c.warnedInHz) {
        EXPECT_TRUE(hz.err.starts_with(kWarningLine)) << hz.err;
        EXPECT_EQ(Occurrences(hz.err, kWarningLine), 1u) << hz.err;
    } else {
        EXPECT_EQ(Occurrences(hz.err, "varování"), 0u) << hz.err;
        EXPECT_NE(hz.err.find("Šířka pásma se zadává v kHz, ne v Hz (např. 2.4, ne 2400)."), std::string::npos)
            << hz.err;
    }
}

TEST_P(BandwidthInHz, GivesNoWarningForKilohertz)
{
    const ModeCase& c = GetParam();
    const ProcessResult khz = Run("2.4");
    EXPECT_EQ(khz.exitStatus, 0) << khz.err;
    EXPECT_EQ(khz.err, "");
    EXPECT_TRUE(khz.out.starts_with(c.outputStart)) << khz.out.substr(0, 200);
    EXPECT_EQ(std::filesystem::exists(Sheet()), WritesSheet());
}

const std::string kReportHeader = "**********************************************";
const std::string kCurveHeader = "offset_hz,s21_db";
const std::string kLadderHeader = "element,name,c_pf,l_uh,r_ohm,fs_hz,lm_h,c0_pf,rm_ohm";

INSTANTIATE_TEST_SUITE_P(
    Modes, BandwidthInHz,
    testing::Values(
        ModeCase{"Report", WithFields({}), 0, kReportHeader, false},
        ModeCase{"Response", WithFields({"--response"}), 0, kCurveHeader},
        ModeCase{"Ladder", WithFields({"--ladder"}), 0, kLadderHeader},
        ModeCase{"Spice", WithFields({"--spice"}), 0, "* RX57 - krystalovy filtr"},
        ModeCase{"Sheet", WithFields({"--sheet", kPdf}), 0, ""},  // the sheet goes to its file
        ModeCase{"Tolerance", WithFields({"--tolerance", "--trials", "20"}), 0, "figure,p5,p50,p95"},
        // The synthesis refuses so wide a filter on its own; the warning
        // comes first and the refusal keeps its status.
        ModeCase{"Synthesize", WithFields({"--synthesize"}), 3, kReportHeader},
        ModeCase{"SynthesizeLadder", WithFields({"--synthesize", "--ladder"}), 3, kLadderHeader},
        ModeCase{"Batch", {"--batch", kBatchSample, "--bandwidth", kB}, 0, "Vybrané krystaly (5 z 20): "},
        ModeCase{"BatchLadder", {"--batch", kBatchSample, "--bandwidth", kB, "--ladder"}, 0, kLadderHeader},
        ModeCase{"BatchResponse", {"--batch", kBatchSample, "--bandwidth", kB, "--response"}, 0, kCurveHeader}),
    [](const testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rx57
