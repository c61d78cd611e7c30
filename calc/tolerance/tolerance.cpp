#include "tolerance.h"

#include "calc/response/plot_span.h"

#include <algorithm>
#include <cmath>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include "calc/circuit/chain.h"
#include "calc/circuit/circuit_response.h"
#include "calc/response/filter_response.h"
#include "calc/response/plot_span.h"
#include "calc/texts.h"
#include "draw_build.h"
#include "statistics.h"

namespace rx57::tolerance {

namespace {

using detail::Quantity;

bool Finite(double x) { return std::isfinite(x); }

std::optional<Problem> ProblemWith(const Request& request)
{
    if (!circuit::detail::Terminated(request.circuit))
        return Problem::Unterminated;
    const Sweep& sweep = request.sweep;
    if (!(Finite(sweep.referenceHz) && sweep.referenceHz > 0 && Finite(sweep.loOffsetHz)
          && Finite(sweep.hiOffsetHz) && sweep.hiOffsetHz > sweep.loOffsetHz && sweep.points >= 2
          && sweep.points <= kMostPoints))
        return Problem::BadSweep;
    if (request.trials < 1 || request.trials > kMostTrials)
        return Problem::BadTrials;
    const Spreads& s = request.spreads;
    const auto share = [](double percent) { return Finite(percent) && percent >= 0 && percent <= kWidestPercent; };
    if (!(share(s.capacitorPercent) && share(s.lmPercent) && Finite(s.fsSigmaHz) && s.fsSigmaHz >= 0
          && Finite(s.c0Pf) && s.c0Pf >= 0))
        return Problem::BadSpread;
    const Target& t = request.target;
    const auto limit = [](double x) { return Finite(x) && x >= 0; };
    if (!(Finite(t.bandwidthHz) && t.bandwidthHz > 0 && limit(t.bandwidthPercent) && limit(t.rippleDb)
          && limit(t.lossDb)))
        return Problem::BadTarget;
    return std::nullopt;
}

BuildFigures FiguresOf(const std::vector<response::CurvePoint>& curve, double referenceHz)
{
    const response::Figures figures = response::Analyse(curve);
    BuildFigures build;
    build.bandwidth6Hz = figures.bandwidth6Hz;
    build.rippleDb = figures.rippleDb;
    build.lossDb = figures.insertionLossDb;
    if (figures.centreOffsetHz)
        build.centreHz = referenceHz + *figures.centreOffsetHz;
    return build;
}

// A curve the sort can order: a build so far off that it passes nothing
// reads as no transmission at all.
double Orderable(double db) { return std::isnan(db) ? -HUGE_VAL : db; }

// The builds themselves: each one's curve and figures, and its draws.
struct Builds {
    std::vector<double> curves;      // trials × points, dB
    std::vector<BuildFigures> figures;
    std::vector<double> draws;       // trials × quantities
};

// Inside the caller's arena, so both parallel loops share one set of threads.
bool RunBuilds(const Request& request, const std::vector<Quantity>& quantities, Progress* progress, Builds& builds)
{
    const Sweep& sweep = request.sweep;
    const auto trials = static_cast<std::size_t>(request.trials);
    const auto points = static_cast<std::size_t>(sweep.points);
    builds.curves.resize(trials * points);
    builds.figures.resize(trials);
    builds.draws.resize(trials * quantities.size());
    const auto buildRange = [&](const tbb::blocked_range<int>& range) {
        circuit::Circuit build = request.circuit;
        for (int trial = range.begin(); trial != range.end(); ++trial) {
            if (progress && progress->cancel.load(std::memory_order_relaxed))
                return;
            const auto t = static_cast<std::size_t>(trial);
            detail::DrawBuild(request.circuit, quantities, request.spreads, request.seed, trial, build,
                              builds.draws.data() + t * quantities.size());
            const std::vector<response::CurvePoint> curve =
                circuit::SweepCircuit(build, sweep.referenceHz, sweep.loOffsetHz, sweep.hiOffsetHz, sweep.points);
            builds.figures[t] = FiguresOf(curve, sweep.referenceHz);
            double* row = builds.curves.data() + t * points;
            for (std::size_t i = 0; i < points; ++i)
                row[i] = Orderable(curve[i].s21Db);
            if (progress)
                progress->done.fetch_add(1, std::memory_order_relaxed);
        }
    };
    tbb::parallel_for(tbb::blocked_range<int>(0, request.trials), buildRange);
    return !(progress && progress->cancel.load());
}

// At the offsets of `nominal`, the design's own curve over the same sweep.
std::vector<EnvelopePoint> EnvelopeOf(const Builds& builds, const std::vector<response::CurvePoint>& nominal)
{
    const std::size_t points = nominal.size();
    const std::size_t trials = builds.figures.size();
    std::vector<EnvelopePoint> envelope(points);
    const auto envelopeRange = [&](const tbb::blocked_range<std::size_t>& range) {
        std::vector<double> column(trials);
        for (std::size_t i = range.begin(); i != range.end(); ++i) {
            for (std::size_t t = 0; t < trials; ++t)
                column[t] = builds.curves[t * points + i];
            const Percentiles p = detail::PercentilesOf(column);
            envelope[i] = {nominal[i].offsetHz, p.p5, p.p50, p.p95};
        }
    };
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, points), envelopeRange);
    return envelope;
}

FigureSpread SpreadOf(const std::vector<BuildFigures>& figures, std::optional<double> BuildFigures::*figure)
{
    std::vector<double> values;
    values.reserve(figures.size());
    for (const BuildFigures& build : figures)
        if (const std::optional<double>& value = build.*figure; value && Finite(*value))
            values.push_back(*value);
    FigureSpread spread;
    spread.measured = static_cast<int>(values.size());
    spread.histogram = detail::HistogramOf(values);
    spread.percentiles = detail::PercentilesOf(values);
    return spread;
}

// The table designs name the two capacitors of a symmetric pair alike, as
// the report does ("C1" at both ends); a ranking must say which one it means.
std::vector<std::string> PartNames(const circuit::Circuit& circuit)
{
    const std::vector<circuit::Element>& elements = circuit.elements;
    std::vector<std::string> names(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const auto same = [&](const circuit::Element& e) { return e.name == elements[i].name; };
        const auto count = std::count_if(elements.begin(), elements.end(), same);
        const auto before = std::count_if(elements.begin(), elements.begin() + static_cast<std::ptrdiff_t>(i), same);
        names[i] = count == 1 ? elements[i].name
                              : elements[i].name + " (" + std::to_string(before + 1) + ". od vstupu)";
    }
    return names;
}

std::vector<Sensitivity> SensitivitiesOf(const Request& request, const std::vector<Quantity>& quantities,
                                         const Builds& builds)
{
    const std::size_t trials = builds.figures.size();
    std::vector<double> bandwidth(trials, 0), centre(trials, 0);
    std::vector<char> measured(trials, 0);
    for (std::size_t t = 0; t < trials; ++t) {
        const BuildFigures& f = builds.figures[t];
        if (f.bandwidth6Hz && f.centreHz) {
            measured[t] = 1;
            bandwidth[t] = *f.bandwidth6Hz;
            centre[t] = *f.centreHz;
        }
    }
    // Only the quantities that were spread; a zero spread's draws are noise.
    const Spreads& s = request.spreads;
    const auto spread = [&](Quantity::Kind kind) {
        switch (kind) {
        case Quantity::Capacitance: return s.capacitorPercent > 0;
        case Quantity::SeriesResonance: return s.fsSigmaHz > 0;
        case Quantity::MotionalInductance: return s.lmPercent > 0;
        case Quantity::HolderCapacitance: return s.c0Pf > 0;
        }
        return false;
    };
    std::vector<std::size_t> kept;
    for (std::size_t q = 0; q < quantities.size(); ++q)
        if (spread(quantities[q].kind))
            kept.push_back(q);
    std::vector<double> draws(trials * kept.size());
    for (std::size_t t = 0; t < trials; ++t)
        for (std::size_t k = 0; k < kept.size(); ++k)
            draws[t * kept.size() + k] = builds.draws[t * quantities.size() + kept[k]];
    const int columns = static_cast<int>(kept.size());
    const std::vector<double> bandwidthShares = detail::ExplainedShares(draws, columns, bandwidth, measured);
    const std::vector<double> centreShares = detail::ExplainedShares(draws, columns, centre, measured);

    const std::vector<std::string> names = PartNames(request.circuit);
    std::vector<Sensitivity> sensitivities;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const Quantity& quantity = quantities[kept[k]];
        static constexpr const char* kWhat[] = {"", "fs", "Lm", "C0"};
        sensitivities.push_back({names[quantity.element], kWhat[quantity.kind], bandwidthShares[k], centreShares[k]});
    }
    // Stable, so equal shares keep the circuit's order.
    std::ranges::stable_sort(sensitivities, std::ranges::greater{}, &Sensitivity::bandwidthShare);
    return sensitivities;
}

}  // namespace

Sweep SweepFor(const circuit::Circuit& circuit, double referenceHz, double bandwidthHz)
{
    const response::Span span = response::PlotSpan(circuit, referenceHz, bandwidthHz);
    return {referenceHz, span.loOffsetHz, span.hiOffsetHz, kDefaultPoints};
}

double WantedBandwidth6Hz(const circuit::Circuit& designed, double referenceHz, double bandwidthHz, int edgeDb)
{
    if (edgeDb == 6)
        return bandwidthHz;
    const Sweep sweep = SweepFor(designed, referenceHz, bandwidthHz);
    const response::Figures figures = response::Analyse(
        circuit::SweepCircuit(designed, referenceHz, sweep.loOffsetHz, sweep.hiOffsetHz, sweep.points));
    return figures.bandwidth6Hz.value_or(bandwidthHz);
}

bool MeetsTarget(const BuildFigures& figures, const Target& target)
{
    if (!figures.bandwidth6Hz || !figures.rippleDb || !figures.lossDb)
        return false;
    return std::abs(*figures.bandwidth6Hz - target.bandwidthHz) <= target.bandwidthPercent / 100 * target.bandwidthHz
        && *figures.rippleDb <= target.rippleDb && *figures.lossDb <= target.lossDb;
}

std::variant<Analysis, Problem> Analyse(const Request& request, int threads, Progress* progress)
{
    if (const std::optional<Problem> problem = ProblemWith(request))
        return *problem;
    const std::vector<Quantity> quantities = detail::QuantitiesOf(request.circuit);
    tbb::task_arena arena(threads > 0 ? threads : tbb::task_arena::automatic);
    Builds builds;
    bool done = false;
    arena.execute([&] { done = RunBuilds(request, quantities, progress, builds); });
    if (!done)
        return Problem::Cancelled;

    Analysis analysis;
    const Sweep& sweep = request.sweep;
    const std::vector<response::CurvePoint> nominal =
        circuit::SweepCircuit(request.circuit, sweep.referenceHz, sweep.loOffsetHz, sweep.hiOffsetHz, sweep.points);
    analysis.nominal = FiguresOf(nominal, sweep.referenceHz);
    analysis.nominalMeetsTarget = MeetsTarget(analysis.nominal, request.target);
    arena.execute([&] { analysis.envelope = EnvelopeOf(builds, nominal); });
    analysis.bandwidth6Hz = SpreadOf(builds.figures, &BuildFigures::bandwidth6Hz);
    analysis.rippleDb = SpreadOf(builds.figures, &BuildFigures::rippleDb);
    analysis.centreHz = SpreadOf(builds.figures, &BuildFigures::centreHz);
    analysis.lossDb = SpreadOf(builds.figures, &BuildFigures::lossDb);
    const auto good = std::ranges::count_if(builds.figures,
                                            [&](const BuildFigures& f) { return MeetsTarget(f, request.target); });
    analysis.yield = detail::YieldOf(static_cast<int>(good), request.trials);
    analysis.sensitivities = SensitivitiesOf(request, quantities, builds);
    return analysis;
}

std::string ProblemText(Problem problem)
{
    switch (problem) {
    case Problem::Unterminated:
        return Tr("Tolerance", "Rozbor tolerancí potřebuje filtr zakončený na obou stranách.");
    case Problem::BadSweep:
        return Tr("Tolerance", "Rozbor tolerancí: rozsah kmitočtů je prázdný nebo má mimo 2 až 2001 bodů.");
    case Problem::BadTrials:
        return Tr("Tolerance", "Počet sestavení musí být od 1 do 5000.");
    case Problem::BadSpread:
        return Tr("Tolerance", "Tolerance musí být nezáporné; tolerance kondenzátorů a Lm nejvýše 50 %.");
    case Problem::BadTarget:
        return Tr("Tolerance", "Cíl rozboru: šířka pásma musí být kladná a meze nezáporné.");
    case Problem::Cancelled:
        return Tr("Tolerance", "Rozbor tolerancí byl zrušen.");
    }
    return {};
}

}  // namespace rx57::tolerance
