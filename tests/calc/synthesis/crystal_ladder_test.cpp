// The ladder around identical crystals: every mesh resonant at the mesh
// frequency and every coupling what was asked, checked with the crystal's
// reactance written out here and its slope by a finite difference; and a
// design up to the crystal's limit, none beyond it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "calc/synthesis/crystal_ladder.h"

namespace rx57::crystal_ladder_test {
namespace {

using synthesis::Coupling;
using synthesis::DesignCrystalLadder;
using synthesis::LadderDesignInputs;
using synthesis::LadderValues;

constexpr double kPi = std::numbers::pi;

double CrystalOhms(const LadderDesignInputs& in, double hz)
{
    const double omega = 2 * kPi * hz;
    const double cm = 1 / (std::pow(2 * kPi * in.fsHz, 2) * in.lmH);
    const double xm = omega * in.lmH - 1 / (omega * cm);
    return 1 / (1 / xm - omega * in.c0F);  // the motional arm beside C0
}

double SlopeOhms(const LadderDesignInputs& in, double hz)
{
    const double step = 1e-4;
    return hz / 2 * (CrystalOhms(in, hz + step) - CrystalOhms(in, hz - step)) / (2 * step);
}

// Whether any frequency between fs and the parallel resonance makes the
// crystal's reactance as large as `loops` couplings ask there, by a scan:
// what the widest bandwidth is, independently of the design's own solve.
bool HasMeshFrequency(const LadderDesignInputs& in, double loops)
{
    const double cm = 1 / (std::pow(2 * kPi * in.fsHz, 2) * in.lmH);
    const double parallel = in.fsHz * (std::sqrt(1 + cm / in.c0F) - 1);
    constexpr int kSteps = 200000;
    for (int i = 1; i < kSteps; ++i) {
        const double hz = in.fsHz + parallel * std::pow(1e-9, 1 - double(i) / kSteps);
        if (CrystalOhms(in, hz) > loops * in.bandwidthHz / hz * SlopeOhms(in, hz))
            return true;
    }
    return false;
}

void ExpectEveryMeshResonant(const Coupling& coupling, const LadderDesignInputs& in, const LadderValues& v)
{
    const double omega = 2 * kPi * v.meshHz;
    const double crystal = CrystalOhms(in, v.meshHz);
    const double fraction = in.bandwidthHz / v.meshHz;
    const double slope = SlopeOhms(in, v.meshHz);
    const std::size_t meshes = v.trimF.size();
    for (std::size_t i = 0; i < meshes; ++i) {
        double loop = v.trimF[i] > 0 ? 1 / (omega * v.trimF[i]) : 0;
        if (i > 0)
            loop += 1 / (omega * v.couplingF[i - 1]);
        if (i + 1 < meshes)
            loop += 1 / (omega * v.couplingF[i]);
        EXPECT_NEAR(loop / crystal, 1, 1e-7) << "mesh " << i + 1;
    }
    for (std::size_t i = 0; i + 1 < meshes; ++i)
        EXPECT_NEAR(1 / (omega * v.couplingF[i]) / (fraction * slope) / coupling.k[i], 1, 1e-5) << "coupling " << i + 1;
}

TEST(CrystalLadder, EveryMeshResonatesWithItsCouplingsUpToTheLimit)
{
    const Coupling coupling{{0.8, 0.6, 0.6, 0.8}, 1.1, 1.1};
    const struct {
        double c0Pf, bandwidthHz;
    } cases[] = {{0, 500}, {0, 3000}, {0.001, 500}, {0.05, 3000}, {4, 500}, {4, 2400}, {8, 1000}, {8, 20000}};
    for (const auto& c : cases) {
        SCOPED_TRACE("C0 " + std::to_string(c.c0Pf) + " pF, B " + std::to_string(c.bandwidthHz) + " Hz");
        LadderDesignInputs in{9e6, 0.039, c.c0Pf * 1e-12, c.bandwidthHz, 1};
        const std::optional<LadderValues> values = DesignCrystalLadder(coupling, in);
        if (c.bandwidthHz == 20000) {
            EXPECT_FALSE(values) << "beyond what the crystal gives";
            continue;
        }
        ASSERT_TRUE(values);
        ExpectEveryMeshResonant(coupling, in, *values);
    }

    // The widest design: found right up to it, with every mesh resonant,
    // and none a part in a thousand beyond.
    for (double c0Pf : {4.0, 0.05}) {
        SCOPED_TRACE("widest with C0 " + std::to_string(c0Pf) + " pF");
        LadderDesignInputs in{9e6, 0.039, c0Pf * 1e-12, 1000, 1};
        double lo = 1000, hi = 1e7;
        for (int i = 0; i < 80; ++i) {
            in.bandwidthHz = std::sqrt(lo * hi);
            (DesignCrystalLadder(coupling, in) ? lo : hi) = in.bandwidthHz;
        }
        in.bandwidthHz = lo * (1 - 1e-6);
        const std::optional<LadderValues> widest = DesignCrystalLadder(coupling, in);
        ASSERT_TRUE(widest);
        ExpectEveryMeshResonant(coupling, in, *widest);
        in.bandwidthHz = lo * 1.001;
        EXPECT_FALSE(DesignCrystalLadder(coupling, in));
        EXPECT_FALSE(HasMeshFrequency(in, 1.4)) << "the most loaded mesh has 0.8 + 0.6";
        in.bandwidthHz = lo * 0.999;
        EXPECT_TRUE(HasMeshFrequency(in, 1.4));
    }
}

}  // namespace
}  // namespace rx57::crystal_ladder_test
