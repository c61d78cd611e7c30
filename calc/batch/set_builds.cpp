/*
 * Turns a choice of crystals into a measured filter and looks for the order that builds best.
 * BuildSet works through the least-trimmed orders and keeps the best build; RearrangeTowardsDesign
 * takes a build and swaps pairs of crystals, placing, trimming and measuring again after each
 * swap. Both fill in a SetBuild through Measured and weigh its figures by Distance, which divides
 * by the ideal's bandwidth, so that must not be zero.
 */
#include "set_builds.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "calc/synthesis/measure.h"
#include "mesh_order.h"
#include "mesh_tuning.h"

namespace rx57::batch {

namespace {

// In units of the tolerances: 1 is a build at the edge of as designed.
double Distance(const BuiltFigures& built, const BuiltFigures& ideal)
{
    // Width errors count either way, ripple only above the ideal's. The two add up: 1 % too wide
    // with 0.075 dB of extra ripple gives 1 + 0.5 = 1.5, so a build as designed can lie beyond 1.
    return std::abs(built.bandwidth6Hz / ideal.bandwidth6Hz - 1) / kWidthTolerance +
           std::max(0.0, built.rippleDb - ideal.rippleDb) / kRippleToleranceDb;
}

}  // namespace

std::optional<BuiltFigures> MeasureBuilt(const circuit::Circuit& ladder, double fsHz, double guessHz, double widthHz)
{
    const int resonators = static_cast<int>(CrystalMeshes(ladder).size());
    const std::optional<synthesis::Measured> measured =
        synthesis::MeasureLadder(ladder, fsHz, guessHz - fsHz, widthHz, resonators, synthesis::Figures::All);
    if (!measured)
        return std::nullopt;
    return BuiltFigures{measured->Bandwidth6Hz(), measured->rippleDb, measured->lossDb,
                        fsHz + measured->CentreOffsetHz()};
}

namespace {

SetBuild Measured(BatchLadder ladder, std::span<const BatchCrystal> chosen, const BuiltFigures& ideal, double widthHz)
{
    SetBuild build;
    build.ladder = std::move(ladder);
    // On equal shortfalls the mesh met first stays. mesh.chosen indexes `chosen`, which must
    // therefore be the span the ladder was placed from.
    for (std::size_t m = 0; m < build.ladder.meshes.size(); ++m) {
        const PlacedMesh& mesh = build.ladder.meshes[m];
        build.largestPullHz = std::max(build.largestPullHz, mesh.PullHz());
        if (mesh.shortHz > 0 && (!build.outOfReach || mesh.shortHz > build.outOfReach->shortHz))
            build.outOfReach = OutOfReach{chosen[mesh.chosen].id, m, mesh.shortHz};
    }
    build.figures = MeasureBuilt(build.ladder.circuit, ideal.centreHz, ideal.centreHz + build.ladder.shiftHz, widthHz);
    build.asDesigned = build.figures &&
                       std::abs(build.figures->bandwidth6Hz / ideal.bandwidth6Hz - 1) <= kWidthTolerance &&
                       build.figures->rippleDb <= ideal.rippleDb + kRippleToleranceDb;
    return build;
}

}  // namespace

std::optional<SetBuild> BuildSet(const circuit::Circuit& design, std::span<const BatchCrystal> chosen,
                                 response::ValueChoice values, const BuiltFigures& ideal, double widthHz)
{
    std::vector<circuit::CrystalParameters> crystals;
    for (const BatchCrystal& crystal : chosen)
        crystals.push_back(crystal.parameters);
    // The orders that need about the least trimming differ in what the
    // first-order tuning leaves, which many crystals add up to a ripple:
    // the next is built only while none is as designed.
    std::optional<SetBuild> best;
    for (const std::vector<std::size_t>& order : LeastTrimmedOrders(design, crystals)) {
        std::optional<BatchLadder> ladder = PlaceInOrderAndTrim(design, chosen, order, ideal.bandwidth6Hz, values);
        if (!ladder)
            continue;
        SetBuild build = Measured(std::move(*ladder), chosen, ideal, widthHz);
        if (!best || BuildsBetter(build, *best, ideal))
            best = std::move(build);
        // Asks about the best, not the latest: an as-designed build with a mesh further short does
        // not replace the best, and the search goes on.
        if (best->asDesigned)
            break;
    }
    return best;
}

SetBuild RearrangeTowardsDesign(const circuit::Circuit& design, std::span<const BatchCrystal> chosen,
                                response::ValueChoice values, const BuiltFigures& ideal, SetBuild build)
{
    std::vector<std::size_t> order;
    for (const PlacedMesh& mesh : build.ladder.meshes)
        order.push_back(mesh.chosen);
    const auto distance = [&](const SetBuild& b) { return b.figures ? Distance(*b.figures, ideal) : INFINITY; };
    const auto shortHz = [](const SetBuild& b) { return b.outOfReach ? b.outOfReach->shortHz : 0.0; };
    // A build near the edge of the tolerances is moved well inside them, so
    // that the builder's own measurement does not find it just outside.
    if (distance(build) <= 0.8)
        return build;
    // Work begins only above 0.8 but then aims for 0.5: a build at 0.7 is returned unchanged, one
    // at 0.9 is pushed further in.
    const auto settled = [&] { return distance(build) <= 0.5; };
    int builds = 0;
    bool improved = true;
    while (improved && !settled() && builds < kRearrangingBuilds) {
        improved = false;
        for (std::size_t a = 0; a < order.size() && !settled() && builds < kRearrangingBuilds; ++a)
            for (std::size_t b = a + 1; b < order.size() && !settled() && builds < kRearrangingBuilds; ++b) {
                std::swap(order[a], order[b]);
                // Counted before placement, so orders that cannot be placed use up the allowance
                // too.
                ++builds;
                std::optional<BatchLadder> ladder =
                    PlaceInOrderAndTrim(design, chosen, order, ideal.bandwidth6Hz, values);
                std::optional<SetBuild> other;
                if (ladder)
                    other = Measured(std::move(*ladder), chosen, ideal, ideal.bandwidth6Hz);
                // Distance must fall strictly, so swaps cannot cycle; a build without figures lies
                // at infinity and is not taken.
                if (other && shortHz(*other) <= shortHz(build) && distance(*other) < distance(build)) {
                    build = std::move(*other);
                    improved = true;
                } else {
                    // Undone so that `order` keeps describing `build`, from which the next swap
                    // starts.
                    std::swap(order[a], order[b]);
                }
            }
    }
    return build;
}

bool BuildsBetter(const SetBuild& a, const SetBuild& b, const BuiltFigures& ideal)
{
    // Shortfall outranks everything: 0 Hz short but not as designed beats 3 Hz short and as
    // designed. The 0 or 1 after it settles mixed pairs, so the last two fields, whose order
    // differs between the kinds, are compared only within one kind.
    const auto key = [&](const SetBuild& s) {
        const double shortHz = s.outOfReach ? s.outOfReach->shortHz : 0;
        const double distance = s.figures ? Distance(*s.figures, ideal) : INFINITY;
        return s.asDesigned ? std::tuple(shortHz, 0, s.largestPullHz, distance)
                            : std::tuple(shortHz, 1, distance, s.largestPullHz);
    };
    return key(a) < key(b);
}

}  // namespace rx57::batch
