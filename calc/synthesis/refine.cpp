#include "refine.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include <nlopt.h>

namespace rx57::synthesis {

namespace {

constexpr double kBandwidthTolerance = 2e-5;  // relative, far inside the goal of 1 %
constexpr double kSearchBandwidthTolerance = 1e-3;
// The ripple moves in small jumps as valleys enter and leave the -3 dB band
// of a response the holder capacitance tilts, so it is met to this, well
// inside the goal of ±0.1 dB, rather than exactly.
constexpr double kRippleToleranceDb = 0.01;
// Butterworth and Bessel want no dip: below this one is invisible, and the
// response is left as the prototype makes it.
constexpr double kFlatRippleDb = 0.02;
// Beyond these the shape is not the type asked for (goal: ±0.1 dB of the
// ripple, no dip over 0.05 dB); kept inside with room for the measurement.
constexpr double kShapeLimitDb = 0.08;
constexpr double kFlatLimitDb = 0.03;
// Below this loss at the centre the crystal is as good as lossless: its
// loss is no excuse for a shape missed.
constexpr double kLowLossDb = 0.5;
// Shares of the crystal's loss designed into a Chebyshev shape, tried in turn.
constexpr double kPredistortionShares[] = {0.25, 0.5, 0.75, 1};
// The scores of one synthesis's shape, without the check on the lossless
// crystal. A lossy Chebyshev filter still finds a closer share of the
// predistortion late in a long search, so this is a bound on the rare
// search that wanders, above what the designs of the benchmark's grid use.
constexpr int kShapeScores = 200;

struct Attempt {
    Knobs knobs;
    DesignPoint point;
};

double BandwidthError(const DesignSpace& space, const DesignPoint& point)
{
    const SynthesisInputs& in = space.Inputs();
    return std::log(point.measured.Bandwidth(in.edgeDb) / in.bandwidthHz);
}

// A start that has no design (the crystal's limit lies below it) moves
// towards narrower designs until one exists. The steps towards the
// bandwidth look at its edges only. A share of the loss that cannot be
// designed in stays so: a narrower design only asks more of the shape.
std::optional<Attempt> FirstDesign(const DesignSpace& space, Knobs start, Loss loss)
{
    for (int i = 0; i < 20; ++i, start.stretch *= 0.85) {
        bool unpredistortable = false;
        if (std::optional<DesignPoint> point = space.At(start, loss, Figures::Edges, &unpredistortable))
            return Attempt{start, std::move(*point)};
        if (unpredistortable)
            return std::nullopt;
    }
    return std::nullopt;
}

// The design that meets the bandwidth, with the rest of its figures.
std::optional<Attempt> Solved(const DesignSpace& space, Attempt attempt)
{
    if (!space.MeasureAll(attempt.point))
        return std::nullopt;
    return attempt;
}

// The stretch that puts the simulated bandwidth on B to `tolerance`, by the
// secant method on logarithms, where the bandwidth is close to proportional
// to the stretch; a step past the crystal's limit is halved back. `slope`
// is the last search's slope, to start from and to be updated: close to
// the crystal's limit it is far from 1, and the first step with it lands
// close.
std::optional<Attempt> SolveStretch(const DesignSpace& space, Knobs start, Loss loss, double tolerance, double& slope)
{
    std::optional<Attempt> a = FirstDesign(space, start, loss);
    if (!a)
        return std::nullopt;
    double ea = BandwidthError(space, a->point);
    if (std::abs(ea) < tolerance)
        return Solved(space, std::move(*a));
    double stepSlope = slope > 0.05 ? slope : 1;
    Knobs next = a->knobs;
    next.stretch = a->knobs.stretch * std::exp(-ea / stepSlope);
    // Steps past the limit are halved back a few times only: a bandwidth
    // that needs the design this close to the limit is not one to build.
    int pastLimit = 0;
    for (int i = 0; i < 40; ++i) {
        std::optional<DesignPoint> point = space.At(next, loss, Figures::Edges);
        if (!point) {
            if (++pastLimit > 12)
                return std::nullopt;
            next.stretch = std::sqrt(a->knobs.stretch * next.stretch);
            continue;
        }
        Attempt b{next, std::move(*point)};
        const double eb = BandwidthError(space, b.point);
        stepSlope = (eb - ea) / (std::log(b.knobs.stretch) - std::log(a->knobs.stretch));
        if (std::abs(eb) < tolerance) {
            if (stepSlope > 0.05 && std::isfinite(stepSlope))
                slope = stepSlope;
            return Solved(space, std::move(b));
        }
        // A flat or falling bandwidth: the crystal cannot go any wider.
        if (!(stepSlope > 0.05))
            return std::nullopt;
        slope = stepSlope;
        a = std::move(b);
        ea = eb;
        next.stretch = a->knobs.stretch * std::exp(-ea / stepSlope);
    }
    return std::nullopt;
}

struct Scored {
    Attempt attempt;
    double error;  // signed distance from the ripple aimed at
};

// The scores one synthesis spends on its shape, over all its searches: a
// ripple the holder capacitance or the loss puts out of reach is otherwise
// chased by every search and every share of the predistortion in turn.
// What a search has seen before the budget ends it is kept, so the design
// is still the best found.
class ScoreBudget {
public:
    explicit ScoreBudget(int scores, ScoreBudget* whole = nullptr) : left_(scores), whole_(whole) {}
    bool Spend() { return left_-- > 0 && (!whole_ || whole_->Spend()); }

private:
    int left_;
    ScoreBudget* whole_;  // a share of it, where this is one
};

// A share of the predistortion that is not the last one: one that meets
// the ripple does so within a few scores of its start; more are spent on a
// ridge that a larger share follows better. The last share also searches
// both knobs at once, which takes up to 30 of its own.
constexpr int kScoresOfAShare = 16;
constexpr int kScoresOfTheLastShare = 40;

// The searches of the shape score their knobs on a bandwidth met to
// kSearchBandwidthTolerance, which moves the ripple by far less than it is
// aimed to, and costs a step or two of the stretch less each; the knobs
// chosen are then solved to kBandwidthTolerance.
class ShapeSearch {
public:
    // Without a budget, the search scores all it asks for.
    ShapeSearch(const DesignSpace& space, double targetDb, Loss loss, ScoreBudget* budget)
        : space_(space), target_(targetDb), loss_(loss), budget_(budget)
    {
    }

    // `knob` picks which of the knobs `logValue` sets.
    std::optional<Scored> At(double Knobs::*knob, double logValue, const Knobs& from)
    {
        Knobs knobs = from;
        knobs.*knob = std::exp(logValue);
        return At(knobs);
    }

    std::optional<Scored> At(const Knobs& knobs)
    {
        if (budget_ && !budget_->Spend())
            return std::nullopt;
        std::optional<Scored> scored = Score(knobs, kSearchBandwidthTolerance);
        if (!scored)
            return std::nullopt;
        tried_.push_back({scored->attempt.knobs, std::abs(scored->error)});
        if (!best_ || std::abs(scored->error) < std::abs(best_->error))
            best_ = scored;
        return scored;
    }

    const std::optional<Scored>& Best() const { return best_; }

    // The best knobs with the bandwidth met to kBandwidthTolerance; should
    // they lose their design on the way, the next best.
    std::optional<Scored> Finished()
    {
        if (!best_)
            return std::nullopt;
        if (std::abs(BandwidthError(space_, best_->attempt.point)) < kBandwidthTolerance)
            return best_;
        std::ranges::stable_sort(tried_, {}, &Tried::error);
        for (const Tried& t : tried_)
            if (std::optional<Scored> scored = Score(t.knobs, kBandwidthTolerance))
                return scored;
        return std::nullopt;
    }

private:
    std::optional<Scored> Score(const Knobs& knobs, double tolerance)
    {
        Knobs start = knobs;
        start.stretch = StartStretch(knobs);
        std::optional<Attempt> attempt = SolveStretch(space_, start, loss_, tolerance, slope_);
        if (!attempt)
            return std::nullopt;
        Scored scored{std::move(*attempt), 0};
        scored.error = scored.attempt.point.measured.rippleDb - target_;
        return scored;
    }

    // Where the bandwidth came out right for the knobs tried nearest to
    // these along one knob, the others the same: the bandwidth moves
    // smoothly with the shape, so a line through the two nearest lands the
    // first design of the stretch's search close to B, and one design
    // fewer is made for most scores. The caller's stretch otherwise.
    double StartStretch(const Knobs& knobs) const
    {
        double Knobs::* const along[] = {&Knobs::ripple, &Knobs::termination, &Knobs::predistortion};
        double best = knobs.stretch;
        double nearest = INFINITY;
        for (double Knobs::* knob : along) {
            const Tried* first = nullptr;
            const Tried* second = nullptr;
            const auto distance = [&](const Tried& t) { return std::abs(t.knobs.*knob - knobs.*knob); };
            for (const Tried& t : tried_) {
                bool others = true;
                for (double Knobs::* other : along)
                    others = others && (other == knob || t.knobs.*other == knobs.*other);
                if (!others || t.knobs.*knob == knobs.*knob)
                    continue;
                if (!first || distance(t) < distance(*first)) {
                    second = first;
                    first = &t;
                } else if ((!second || distance(t) < distance(*second)) && t.knobs.*knob != first->knobs.*knob) {
                    second = &t;
                }
            }
            if (!first || distance(*first) >= nearest)
                continue;
            nearest = distance(*first);
            best = first->knobs.stretch;
            if (second) {
                const double x1 = first->knobs.*knob, x2 = second->knobs.*knob;
                const double y1 = std::log(first->knobs.stretch), y2 = std::log(second->knobs.stretch);
                best = std::exp(y1 + (y2 - y1) * (knobs.*knob - x1) / (x2 - x1));
            }
        }
        return best;
    }

    struct Tried {
        Knobs knobs;
        double error;
    };

    const DesignSpace& space_;
    double target_;
    Loss loss_;
    ScoreBudget* budget_;
    double slope_ = 1;
    std::optional<Scored> best_;
    std::vector<Tried> tried_;
};

// Chebyshev: the design ripple that gives the simulated ripple asked for.
// It rises with the design ripple, in steps: bracket it, then bisect.
void SolveDesignRipple(ShapeSearch& search, const Scored& start)
{
    double lo = std::log(start.attempt.knobs.ripple), hi = lo;
    double errorLo = start.error, errorHi = start.error;
    const Knobs from = start.attempt.knobs;
    const double step = start.error > 0 ? -0.4 : 0.4;
    for (int i = 0; i < 12 && (errorLo > 0) == (errorHi > 0); ++i) {
        const double probe = (step < 0 ? lo : hi) + step;
        const std::optional<Scored> s = search.At(&Knobs::ripple, probe, from);
        if (!s)
            return;
        if (std::abs(s->error) < kRippleToleranceDb)
            return;
        (step < 0 ? lo : hi) = probe;
        (step < 0 ? errorLo : errorHi) = s->error;
    }
    if ((errorLo > 0) == (errorHi > 0))
        return;
    // Down to a fifth of a percent of the design ripple: a bracket still
    // not met there holds a step of the ripple, which halving only narrows.
    // A side whose error stays as large however close the probes come is
    // a step: three such halvings, and the bisection has found all it can.
    int stuck = 0;
    for (int i = 0; i < 14 && hi - lo > 2e-3 && stuck < 3; ++i) {
        const double mid = (lo + hi) / 2;
        const std::optional<Scored> s = search.At(&Knobs::ripple, mid, from);
        if (!s || std::abs(s->error) < kRippleToleranceDb)
            return;
        double& sideError = s->error > 0 ? errorHi : errorLo;
        stuck = std::abs(s->error) > 0.8 * std::abs(sideError) ? stuck + 1 : 0;
        sideError = s->error;
        (s->error > 0 ? hi : lo) = mid;
    }
}

// The termination that brings the ripple closest to its aim, by golden
// section about the textbook value: all the shape the types with a fixed
// prototype can turn, and what evens out a Chebyshev response that the
// holder capacitance tilts beyond what the design ripple alone can mend.
void SolveTermination(ShapeSearch& search, const Knobs& from)
{
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double lo = std::log(0.6), hi = std::log(1.6);
    // The signed error of the last probe, to see whether the termination
    // still moves the ripple.
    double moved = INFINITY;
    // The latest probes above and below the aim, the nearest as the
    // section narrows: close together but both well off it, they straddle
    // a step of the ripple (a valley entering or leaving the band), which
    // narrowing the section only homes in on.
    double above = INFINITY, below = -INFINITY;
    const auto score = [&](double x) {
        const std::optional<Scored> s = search.At(&Knobs::termination, x, from);
        moved = s ? s->error : INFINITY;
        if (s && s->error > 5 * kRippleToleranceDb)
            above = x;
        if (s && s->error < -5 * kRippleToleranceDb)
            below = x;
        return std::abs(moved);
    };
    const auto onAStep = [&] { return std::abs(above - below) < 0.03; };
    double x1 = hi - ratio * (hi - lo), x2 = lo + ratio * (hi - lo);
    double f1 = score(x1);
    double e1 = moved;
    double f2 = score(x2);
    double e2 = moved;
    for (int i = 0; i < 10; ++i) {  // to a hundredth of the range: far finer than the ripple needs
        if (std::abs(search.Best()->error) < kRippleToleranceDb / 2)
            return;
        // Two probes on one side of the aim that hardly differ: the ripple
        // barely answers the termination here, and the searches after this
        // one turn it together with the design ripple.
        if (std::isfinite(e1) && std::isfinite(e2) && (e1 > 0) == (e2 > 0) && std::abs(e1 - e2) < kRippleToleranceDb / 2)
            return;
        if (onAStep())
            return;
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            e2 = e1;
            x1 = hi - ratio * (hi - lo);
            f1 = score(x1);
            e1 = moved;
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            e1 = e2;
            x2 = lo + ratio * (hi - lo);
            f2 = score(x2);
            e2 = moved;
        }
    }
}

// Chebyshev, where the two searches above each alone cannot reach the
// ripple: a lossy or tilted response jumps as its last valley shrinks to a
// shoulder, and the aim may lie only along that ridge, which a search of
// both knobs at once can follow. NLopt's Nelder-Mead, since the score is
// not smooth.
void SolveBothKnobs(ShapeSearch& search, const Knobs& from)
{
    struct Objective {
        ShapeSearch* search;
        Knobs from;
    } objective{&search, from};
    const auto score = [](unsigned, const double* x, double*, void* data) {
        auto* o = static_cast<Objective*>(data);
        Knobs knobs = o->from;
        knobs.ripple = std::exp(x[0]);
        knobs.termination = std::exp(x[1]);
        const std::optional<Scored> s = o->search->At(knobs);
        return s ? std::abs(s->error) : 1e3;
    };
    nlopt_opt optimiser = nlopt_create(NLOPT_LN_NELDERMEAD, 2);
    if (!optimiser)
        return;
    const double lower[2] = {std::log(kLeastRippleDb / 10), std::log(0.4)};
    const double upper[2] = {std::log(2 * kMostRippleDb), std::log(2.5)};
    // NLopt refuses to start outside its bounds, and the searches before
    // may have left the knobs there.
    double x[2] = {std::clamp(std::log(from.ripple), lower[0], upper[0]),
                   std::clamp(std::log(from.termination), lower[1], upper[1])};
    const double step[2] = {0.4, 0.15};
    const bool ready = nlopt_set_lower_bounds(optimiser, lower) == NLOPT_SUCCESS &&
                       nlopt_set_upper_bounds(optimiser, upper) == NLOPT_SUCCESS &&
                       nlopt_set_initial_step(optimiser, step) == NLOPT_SUCCESS &&
                       nlopt_set_min_objective(optimiser, score, &objective) == NLOPT_SUCCESS &&
                       nlopt_set_stopval(optimiser, kRippleToleranceDb) == NLOPT_SUCCESS &&
                       nlopt_set_ftol_abs(optimiser, kRippleToleranceDb / 10) == NLOPT_SUCCESS &&
                       nlopt_set_xtol_abs1(optimiser, 1e-3) == NLOPT_SUCCESS &&
                       nlopt_set_maxeval(optimiser, 30) == NLOPT_SUCCESS;
    double best = 0;
    // Whatever NLopt answers, the search has kept the best design it saw;
    // a failure to start only leaves the searches before as they were.
    if (ready)
        nlopt_optimize(optimiser, x, &best);
    nlopt_destroy(optimiser);
}

// Cohn's ladder is what its one construction gives, terminations and all:
// choosing them for less ripple gives a rounder response, not Cohn's.
bool ShapeIsItsOwn(ResponseType type) { return type == ResponseType::Cohn; }

// The knobs that bring the ripple closest to its aim, with or without the
// crystal's loss, from `start`.
std::optional<Scored> BestShape(const DesignSpace& space, double target, Loss loss, const Knobs& start,
                                ScoreBudget* budget)
{
    ShapeSearch search(space, target, loss, budget);
    const std::optional<Scored> first = search.At(start);
    if (!first)
        return std::nullopt;
    const bool flatEnough = target == 0 && first->error <= kFlatRippleDb;
    if (!flatEnough && !ShapeIsItsOwn(space.Inputs().type) && std::abs(first->error) >= kRippleToleranceDb) {
        if (space.Inputs().type == ResponseType::Chebyshev)
            SolveDesignRipple(search, *first);
        if (std::abs(search.Best()->error) >= kRippleToleranceDb)
            SolveTermination(search, search.Best()->attempt.knobs);
        // A lossy filter short of its ripple goes on to a larger share of
        // its loss designed in (or, held as it is, to the search of both
        // knobs then), which follows the ridge better than a search of both
        // knobs does at this share; the last share has nothing after it.
        const bool largerShareFollows = loss == Loss::Given &&
                                        start.predistortion < kPredistortionShares[std::size(kPredistortionShares) - 1] &&
                                        search.Best()->attempt.point.measured.lossDb > kLowLossDb;
        if (space.Inputs().type == ResponseType::Chebyshev && std::abs(search.Best()->error) >= kRippleToleranceDb &&
            !largerShareFollows)
            SolveBothKnobs(search, search.Best()->attempt.knobs);
    }
    return search.Finished();
}

// A Chebyshev shape the loss rounds beyond its ripple: the least share of
// the loss designed in that meets the ripple, since each share costs flat
// loss; failing that, the share that comes closest while holding the shape.
// Each share starts where the one before ended (the first where the design
// without any did), which mostly lies close to its answer. Every share is
// tried even when one comes no closer than the one before: the distance is
// not monotone in the share, and a lossy ladder stopped there keeps the
// rounded hump of the design without any.
template <typename Held>
std::optional<Scored> PredistortedShape(const DesignSpace& space, double target, const Held& held, const Scored& plain,
                                        ScoreBudget& budget)
{
    if (space.Inputs().type != ResponseType::Chebyshev)
        return std::nullopt;
    std::optional<Scored> closest;
    Knobs start = plain.attempt.knobs;
    for (double share : kPredistortionShares) {
        start.predistortion = share;
        const bool last = share == kPredistortionShares[std::size(kPredistortionShares) - 1];
        ScoreBudget shareBudget(last ? kScoresOfTheLastShare : kScoresOfAShare, &budget);
        std::optional<Scored> best = BestShape(space, target, Loss::Given, start, &shareBudget);
        // Knobs turned far for one share may have no design with the next.
        if (!best) {
            Knobs nominal = space.Nominal();
            nominal.predistortion = share;
            best = BestShape(space, target, Loss::Given, nominal, &shareBudget);
        }
        // A share with no design at all: more of the loss asks a sharper
        // shape still of the same crystal, and where the predistortion's
        // solver still finds one it has come no closer.
        if (!best)
            break;
        start = best->attempt.knobs;
        const bool shapeHeld = held(*best);
        const double distance = std::abs(best->error);
        if (shapeHeld && distance < kRippleToleranceDb)
            return best;
        if (shapeHeld && (!closest || distance < std::abs(closest->error)))
            closest = std::move(best);
    }
    return closest;
}

}  // namespace

double TargetRippleDb(const DesignSpace& space)
{
    const SynthesisInputs& in = space.Inputs();
    switch (in.type) {
    case ResponseType::Chebyshev:
        return in.rippleDb;
    case ResponseType::Tables:
    case ResponseType::Qer: {
        // The shape's own ripple, without holder capacitance or loss.
        SynthesisInputs ideal = in;
        ideal.c0Pf = 0;
        const std::optional<DesignSpace> plain = DesignSpace::For(ideal);
        const std::optional<DesignPoint> point = plain ? plain->At(plain->Nominal(), Loss::None) : std::nullopt;
        return point ? point->measured.rippleDb : 0;
    }
    case ResponseType::Butterworth:
    case ResponseType::Bessel:
    case ResponseType::Cohn:
    case ResponseType::Gaussian:
    case ResponseType::Gaussian6:
    case ResponseType::Gaussian12:
    case ResponseType::LinearPhase005:
    case ResponseType::LinearPhase05:
        break;
    }
    return 0;
}

// The QER's end sections were chosen for the least ripple at Cohn's skirts
// on a crystal without holder capacitance: the terminations bring the
// ripple back to that on the lossless crystal with it, and the loss then
// rounds it as it will (restoring a ripple the loss took away would be
// the opposite of what QER is for); only a ripple the loss makes larger
// is brought back.
std::optional<Refined> RefineQer(const DesignSpace& space, double target)
{
    const std::optional<Scored> lossless = BestShape(space, target, Loss::None, space.Nominal(), nullptr);
    ShapeSearch search(space, target, Loss::Given, nullptr);
    if (!lossless || !search.At(lossless->attempt.knobs))
        search.At(space.Nominal());
    // A loss that deepens the valleys by the band edges, where the delay
    // and so the loss is greatest, is evened out by the terminations.
    if (search.Best() && search.Best()->error > kRippleToleranceDb)
        SolveTermination(search, search.Best()->attempt.knobs);
    std::optional<Scored> best = search.Finished();
    if (!best)
        return std::nullopt;
    best->attempt.point.measured.rippleDb =
        FineRippleDb(best->attempt.point.ladder, space.Inputs().fsHz, best->attempt.point.measured);
    return Refined{best->attempt.knobs, std::move(best->attempt.point)};
}

std::optional<Refined> Refine(const DesignSpace& space)
{
    const double target = TargetRippleDb(space);
    const ResponseType type = space.Inputs().type;
    if (type == ResponseType::Qer)
        return RefineQer(space, target);
    ScoreBudget budget(kShapeScores);
    const auto held = [&](Scored& scored) {
        DesignPoint& point = scored.attempt.point;
        point.measured.rippleDb = FineRippleDb(point.ladder, space.Inputs().fsHz, point.measured);
        scored.error = point.measured.rippleDb - target;
        return type == ResponseType::Tables || ShapeIsItsOwn(type) ||
               (type == ResponseType::Chebyshev ? std::abs(scored.error) <= kShapeLimitDb : scored.error <= kFlatLimitDb);
    };
    std::optional<Scored> best = BestShape(space, target, Loss::Given, space.Nominal(), &budget);
    if (!best)
        return std::nullopt;
    // A shape missed with the crystal's loss may still be the design's: the
    // loss rounds a narrow passband whatever the design does, and such a
    // filter is given as the closest the loss allows. A shape missed by a
    // filter with little loss, or without loss too, means the bandwidth is
    // beyond what the crystal gives with this response.
    // Held as it is, but left short of its ripple by the search that
    // expected a share of the predistortion to follow: both knobs at once.
    if (type == ResponseType::Chebyshev && held(*best) && std::abs(best->error) >= kRippleToleranceDb &&
        best->attempt.point.measured.lossDb > kLowLossDb) {
        ShapeSearch search(space, target, Loss::Given, &budget);
        if (search.At(best->attempt.knobs)) {
            SolveBothKnobs(search, best->attempt.knobs);
            if (std::optional<Scored> tightened = search.Finished(); tightened && held(*tightened))
                best = std::move(tightened);
        }
    }
    if (!held(*best)) {
        if (best->attempt.point.measured.lossDb <= kLowLossDb)
            return std::nullopt;
        if (std::optional<Scored> predistorted = PredistortedShape(space, target, held, *best, budget))
            return Refined{predistorted->attempt.knobs, std::move(predistorted->attempt.point)};
        std::optional<Scored> lossless = BestShape(space, target, Loss::None, space.Nominal(), nullptr);
        if (!lossless || !held(*lossless))
            return std::nullopt;
    }
    return Refined{best->attempt.knobs, std::move(best->attempt.point)};
}

}  // namespace rx57::synthesis
