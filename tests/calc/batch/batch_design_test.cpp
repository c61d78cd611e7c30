// The whole way from a batch to the filter built of it, as the window and
// rx57-report show it: the chosen set, the ideal ladder for its average
// crystal, and the ladder of the chosen crystals themselves.
#include "calc/batch/batch_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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
    ASSERT_EQ(d.builds.size(), d.sets.size());
    // 4432.19 kHz + {12, 15, 22, 30, 33} Hz spread least in fs (21 Hz), but
    // with K14 (+40 Hz) in place of K18 (+12 Hz) the meshes lie closer once
    // each crystal's Lm moves its own: the trims pull less.
    EXPECT_NEAR(d.sets.front().fsSpreadHz, 25, 1e-6);
    const auto leastInFs = std::ranges::find_if(d.sets, [](const CrystalSet& s) { return std::abs(s.fsSpreadHz - 21) < 1e-6; });
    ASSERT_NE(leastInFs, d.sets.end());
    EXPECT_LT(d.builds.front().largestPullHz, d.builds[std::size_t(leastInFs - d.sets.begin())].largestPullHz);
    EXPECT_TRUE(d.builds.front().asDesigned);
    for (const SetBuild& other : d.builds)
        EXPECT_FALSE(BuildsBetter(other, d.builds.front(), d.idealFigures));
    EXPECT_EQ(CrystalCount(d.ideal), 5u);
    EXPECT_EQ(CrystalCount(d.built.circuit), 5u);
    for (const PlacedMesh& mesh : d.built.meshes)
        EXPECT_NE(std::ranges::find(d.sets.front().members, mesh.chosen), d.sets.front().members.end());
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
    EXPECT_EQ(SetText(*outcome.design, 0).rfind("K7, K10, K4, K20, K14: fs v rozpětí 25 Hz", 0), 0u)
        << SetText(*outcome.design, 0);
    const std::vector<std::string> summary = BatchSummary(*outcome.design);
    ASSERT_GE(summary.size(), 3u);
    EXPECT_EQ(summary[0].rfind("Vybrané krystaly (5 z 20): K7", 0), 0u) << summary[0];
    EXPECT_EQ(summary[1].rfind("Postavený filtr: -6 dB šířka 1.9", 0), 0u) << summary[1];
    EXPECT_NE(summary[1].find("; trimry ladí oka nejvýše o "), std::string::npos) << summary[1];
    EXPECT_EQ(summary[2].rfind("Tentýž návrh ze stejných krystalů (jejich průměru): -6 dB šířka", 0), 0u)
        << summary[2];
    // Each alternative with what it builds, on the line under it.
    const auto others = std::ranges::find(summary, "Další možnosti, každá postavená ze svých krystalů:");
    ASSERT_NE(others, summary.end());
    ASSERT_EQ(summary.end() - others, 1 + 2 * std::ptrdiff_t(outcome.design->sets.size() - 1));
    EXPECT_EQ(others[2].rfind("    -6 dB šířka ", 0), 0u) << others[2];
}

// A crystal 4 kHz below the rest: not even the smallest trim brings its
// mesh up to theirs. With a crystal to spare it is left out; without, the
// set is still built, with that mesh short, and the builder told which
// crystal and by how much.
TEST(BatchDesign, CrystalOutOfTheTrimsReachIsLeftOutOrNamed)
{
    BatchRequest request;
    for (double offsetHz : {0.0, 40.0, -30.0, 15.0, -4000.0, 25.0}) {
        MeasuredCrystal c;
        c.id = "R" + std::to_string(request.batch.size() + 1);
        c.fsKhz = 9000 + offsetHz / 1000;
        c.lmH = 0.039;
        c.c0Pf = 4;
        request.batch.push_back(c);
    }
    synthesis::SynthesisInputs design;
    design.crystals = 5;
    design.type = synthesis::ResponseType::Chebyshev;
    design.rippleDb = 0.1;
    design.bandwidthHz = 2400;
    request.synthesis = design;

    const BatchOutcome spare = DesignFromBatch(request);
    ASSERT_TRUE(spare.design) << spare.problem;
    for (std::size_t i : spare.design->sets.front().members)
        EXPECT_NE(spare.design->crystals[i].id, "R5");
    EXPECT_EQ(ReachText(*spare.design), "");
    // The only set without R5 comes first; each other set has R5 short.
    ASSERT_GE(spare.design->builds.size(), 2u);
    EXPECT_FALSE(spare.design->builds[0].outOfReach);
    EXPECT_TRUE(spare.design->builds[1].outOfReach);

    request.batch.pop_back();
    const BatchOutcome none = DesignFromBatch(request);
    ASSERT_TRUE(none.design) << none.problem;
    const std::optional<OutOfReach>& out = none.design->builds.front().outOfReach;
    ASSERT_TRUE(out);
    EXPECT_EQ(out->id, "R5");
    const PlacedMesh& mesh = none.design->built.meshes[out->mesh];
    EXPECT_EQ(none.design->crystals[mesh.chosen].id, "R5");
    ASSERT_TRUE(mesh.trimF);
    EXPECT_DOUBLE_EQ(*mesh.trimF, kSmallestTrimF);
    // About 4 kHz low, less the pull of the smallest trim.
    EXPECT_GT(out->shortHz, 100);
    EXPECT_LT(out->shortHz, 4000);
    const std::string reach = ReachText(*none.design);
    EXPECT_EQ(reach.rfind("Krystal R5 (X" + std::to_string(out->mesh + 1) + ") leží příliš nízko", 0), 0u) << reach;
    EXPECT_NE(reach.find("nejmenší trimr 10 pF"), std::string::npos) << reach;
    char shortText[32];
    std::snprintf(shortText, sizeof shortText, "%.1f Hz", out->shortHz);
    EXPECT_NE(reach.find(shortText), std::string::npos) << reach;
    const std::vector<std::string> summary = BatchSummary(*none.design);
    EXPECT_NE(std::ranges::find(summary, reach), summary.end());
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
