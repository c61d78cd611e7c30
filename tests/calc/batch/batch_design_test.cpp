// The whole way from a batch to the filter built of it, as the window and
// rx57-report show it: the chosen set, the ideal ladder for its average
// crystal, and the ladder of the chosen crystals themselves.
#include "calc/batch/batch_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/batch/batch_summary.h"
#include "calc/circuit/circuit_response.h"

namespace rx57::batch {
namespace {

// Twenty readings of the main window's oscillator, as a builder types them:
// resonances spread over 300 Hz, the readings above them in step.
std::vector<MeasuredCrystal> TwentyReadings()
{
    const double offsetsHz[] = {0, 140, -85, 30, 260, -40, 15, 95, -150, 22, 5, 180, -60, 40, 300, -10, 70, 12, -120, 33};
    std::vector<MeasuredCrystal> batch;
    for (double offset : offsetsHz) {
        MeasuredCrystal c;
        c.id = "K" + std::to_string(batch.size() + 1);
        c.fsKhz = 4432.19 + offset / 1000;
        c.f20Khz = c.fsKhz + 1.14 + std::fmod(offset, 7) / 1000;
        c.f30Khz = c.fsKhz + 0.81;
        batch.push_back(c);
    }
    return batch;
}

std::size_t CrystalCount(const circuit::Circuit& c)
{
    return static_cast<std::size_t>(std::ranges::count(c.elements, circuit::ElementKind::Crystal, &circuit::Element::kind));
}

TEST(BatchDesign, TwentyReadingsGiveFiveCrystalsPlacedAndTrimmed)
{
    BatchRequest request;
    request.batch = TwentyReadings();
    request.crystals = 5;
    request.bandwidthHz = 2400;
    const BatchOutcome outcome = DesignFromBatch(request);
    ASSERT_TRUE(outcome.design) << outcome.problem;
    const BatchDesign& d = *outcome.design;
    ASSERT_EQ(d.sets.front().members.size(), 5u);
    // 4432.19 kHz + {12, 15, 22, 30, 33} Hz: 21 Hz of spread, the least of any five.
    EXPECT_NEAR(d.sets.front().fsSpreadHz, 21, 1e-6);
    EXPECT_EQ(CrystalCount(d.ideal), 5u);
    EXPECT_EQ(CrystalCount(d.built.circuit), 5u);
    std::vector<std::string> placed;
    for (const PlacedMesh& mesh : d.built.meshes) {
        placed.push_back(d.crystals[mesh.chosen].id);
        EXPECT_NE(std::ranges::find(d.sets.front().members, mesh.chosen), d.sets.front().members.end());
    }
    // Falling resonance from the middle outwards: +33 Hz (K20) in the middle,
    // then +30 (K4) towards the input, +22 (K10) towards the output, +15
    // (K7) and +12 (K18) at the ends.
    EXPECT_EQ(placed, (std::vector<std::string>{"K7", "K4", "K20", "K10", "K18"}));
    // Their inductances differ as well, so the mesh that sets the common
    // shift is not always the middle one; one mesh goes untrimmed.
    EXPECT_EQ(std::ranges::count_if(d.built.meshes, [](const PlacedMesh& m) { return !m.trimF; }), 1);
    // The built filter passes within a few hertz of the ideal one.
    const double fs = d.average.fsHz;
    EXPECT_NEAR(circuit::S21Db(d.built.circuit, fs + 1200), circuit::S21Db(d.ideal, fs + 1200), 1.0);
}

TEST(BatchDesign, SynthesizedDesignOfIdenticalCrystalsNeedsNoTrims)
{
    BatchRequest request;
    for (int i = 0; i < 7; ++i) {
        MeasuredCrystal c;
        c.id = "S" + std::to_string(i);
        c.fsKhz = 4432.19;
        c.lmH = 0.1021;
        request.batch.push_back(c);
    }
    synthesis::SynthesisInputs design;
    design.crystals = 6;
    design.type = synthesis::ResponseType::Chebyshev;
    design.rippleDb = 0.2;
    design.bandwidthHz = 2000;
    request.synthesis = design;
    const BatchOutcome outcome = DesignFromBatch(request);
    ASSERT_TRUE(outcome.design) << outcome.problem;
    for (const PlacedMesh& mesh : outcome.design->built.meshes)
        EXPECT_FALSE(mesh.trimF);
    // The average of equal values may differ from them in the last bit.
    for (double offset : {-1000.0, 0.0, 800.0, 1500.0, 3000.0})
        EXPECT_NEAR(circuit::S21Db(outcome.design->built.circuit, 4432190 + offset),
                    circuit::S21Db(outcome.design->ideal, 4432190 + offset), 1e-9);
}

TEST(BatchDesign, SummaryNamesEachPositionItsCrystalAndItsTrim)
{
    BatchRequest request;
    request.batch = TwentyReadings();
    request.bandwidthHz = 2400;
    const BatchOutcome outcome = DesignFromBatch(request);
    ASSERT_TRUE(outcome.design) << outcome.problem;
    const std::vector<PlacementRow> rows = PlacementRows(*outcome.design);
    ASSERT_EQ(rows.size(), 5u);
    int untrimmed = 0;
    for (std::size_t m = 0; m < rows.size(); ++m) {
        EXPECT_EQ(rows[m].position, "X" + std::to_string(m + 1));
        EXPECT_EQ(rows[m].id, outcome.design->crystals[outcome.design->built.meshes[m].chosen].id);
        const std::optional<double> trim = outcome.design->built.meshes[m].trimF;
        if (trim) {
            EXPECT_EQ(rows[m].trim, "CT" + std::to_string(m + 1) + " = " + TrimText(trim));
        } else {
            EXPECT_EQ(rows[m].trim, "bez trimru");
            ++untrimmed;
        }
    }
    EXPECT_EQ(untrimmed, 1);
    EXPECT_EQ(TrimText(47.25e-12), "47.2 pF");
    EXPECT_EQ(SetText(*outcome.design, 0).rfind("K18, K7, K10, K4, K20: fs v rozpětí 21 Hz", 0), 0u)
        << SetText(*outcome.design, 0);
    const std::vector<std::string> summary = BatchSummary(*outcome.design);
    EXPECT_EQ(summary.front().rfind("Vybrané krystaly (5 z 20): K18", 0), 0u) << summary.front();
}

TEST(BatchDesign, ProblemsAreNamedForTheUser)
{
    BatchRequest request;
    request.batch = TwentyReadings();
    request.bandwidthHz = 2400;
    request.crystals = 9;
    EXPECT_NE(DesignFromBatch(request).problem.find("tabulkový návrh"), std::string::npos);
    request.crystals = 21;
    EXPECT_EQ(DesignFromBatch(request).problem, "Dávka má 20 krystalů, filtr jich potřebuje 21.");
    request.crystals = 5;
    std::swap(request.batch[3].f20Khz, request.batch[3].f30Khz);
    EXPECT_EQ(DesignFromBatch(request).problem.rfind("Krystal „K4“", 0), 0u) << DesignFromBatch(request).problem;
}

}  // namespace
}  // namespace rx57::batch
