#include "batch_design.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "calc/circuit/chosen_values.h"
#include "calc/circuit/unit_scale.h"
#include "calc/crystal_model.h"
#include "calc/designs.h"
#include "calc/texts.h"
#include "calc/response/design_circuit.h"
#include "mesh_tuning.h"
#include "calc/units.h"

namespace rx57::batch {

double QualityOf(const circuit::CrystalParameters& crystal)
{
    return 2 * std::numbers::pi * crystal.fsHz * crystal.lmH / crystal.rmOhm;
}

namespace {

BatchOutcome Problem(std::string text)
{
    BatchOutcome outcome;
    outcome.problem = std::move(text);
    return outcome;
}

circuit::CrystalParameters Average(const std::vector<BatchCrystal>& crystals, const CrystalSet& set)
{
    circuit::CrystalParameters sum;
    for (std::size_t i : set.members) {
        const circuit::CrystalParameters& p = crystals[i].parameters;
        sum.fsHz += p.fsHz;
        sum.lmH += p.lmH;
        sum.c0F += p.c0F;
        sum.rmOhm += p.rmOhm;
    }
    const double n = static_cast<double>(set.members.size());
    return {sum.fsHz / n, sum.lmH / n, sum.c0F / n, sum.rmOhm / n};
}

// The main window's design of that size for the average crystal, with its
// own Cn rule, simulated as "Průběh" simulates it.
std::optional<circuit::Circuit> TableDesign(const circuit::CrystalParameters& crystal, std::size_t size,
                                            double bandwidthHz)
{
    const Design* design = DesignForCrystals(static_cast<int>(size));
    if (!design || !(bandwidthHz > 0))
        return std::nullopt;
    const WorkingValues working = WorkingValuesFor(KhzOfHz(crystal.fsHz), crystal.lmH, KhzOfHz(bandwidthHz));
    response::ResponseInputs inputs;
    inputs.c0Pf = circuit::PfFromFarads(crystal.c0F);
    inputs.q = QualityOf(crystal);
    try {
        return response::DesignCircuit(ComputeDesign(*design, working.Cn, working), working, inputs);
    } catch (...) {
        return std::nullopt;
    }
}

// Up to this many sets of N in a batch, every one is built: a small batch
// is where the sets differ most, and building them all costs little.
constexpr std::size_t kEverySetUpTo = 70;

// The number of sets of `n` in `m`, or kEverySetUpTo + 1 once it is more.
std::size_t SetsOf(std::size_t m, std::size_t n)
{
    std::size_t sets = 1;
    for (std::size_t k = 1; k <= n; ++k) {
        sets = sets * (m - n + k) / k;  // exact: a binomial coefficient at every step
        if (sets > kEverySetUpTo)
            return kEverySetUpTo + 1;
    }
    return sets;
}

// Every set of `n`, each with its spreads, members by rising fs.
std::vector<CrystalSet> EverySet(const std::vector<Candidate>& batch, std::size_t n)
{
    std::vector<std::size_t> byFs(batch.size());
    std::iota(byFs.begin(), byFs.end(), 0);
    std::ranges::stable_sort(byFs, {}, [&](std::size_t i) { return batch[i].fsHz; });
    std::vector<CrystalSet> sets;
    std::vector<bool> taken(batch.size(), false);
    std::fill(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(n), true);
    do {
        CrystalSet set;
        double lmLow = INFINITY, lmHigh = -INFINITY;
        for (std::size_t k = 0; k < byFs.size(); ++k)
            if (taken[k]) {
                set.members.push_back(byFs[k]);
                if (const std::optional<double> lm = batch[byFs[k]].lmH) {
                    lmLow = std::min(lmLow, *lm);
                    lmHigh = std::max(lmHigh, *lm);
                }
            }
        set.fsSpreadHz = batch[set.members.back()].fsHz - batch[set.members.front()].fsHz;
        set.lmSpreadH = lmHigh > lmLow ? lmHigh - lmLow : 0;
        sets.push_back(std::move(set));
    } while (std::prev_permutation(taken.begin(), taken.end()));
    return sets;
}

// The sets worth building: every one in a small batch, else those of least
// spread in fs (one for each lowest fs, the most equal in Lm).
std::vector<CrystalSet> CandidateSets(const std::vector<Candidate>& batch, std::size_t n, std::size_t atLeast)
{
    if (n >= 1 && n <= batch.size() && SetsOf(batch.size(), n) <= kEverySetUpTo) {
        std::vector<CrystalSet> sets = EverySet(batch, n);
        std::ranges::stable_sort(sets, {}, &CrystalSet::fsSpreadHz);
        return sets;
    }
    return ChooseCrystals(batch, n, std::max(kSetsBuilt, atLeast) - 1);
}

// Where the design's passband lies, roughly: its meshes' mean resonance.
std::optional<double> MeanMeshResonanceHz(const circuit::Circuit& design)
{
    const std::vector<Mesh> meshes = CrystalMeshes(design);
    if (meshes.empty())
        return std::nullopt;
    double sum = 0;
    for (const Mesh& mesh : meshes) {
        const std::optional<double> hz = MeshResonanceHz(design, mesh);
        if (!hz)
            return std::nullopt;
        sum += *hz;
    }
    return sum / static_cast<double>(meshes.size());
}

// The exact design for `average` (capacitors as computed), or why there is none.
struct ExactDesign {
    std::optional<circuit::Circuit> circuit;
    std::string problem;
};

ExactDesign DesignFor(const BatchRequest& request, const circuit::CrystalParameters& average, std::size_t n)
{
    if (request.synthesis) {
        synthesis::SynthesisInputs inputs = *request.synthesis;
        inputs.fsHz = average.fsHz;
        inputs.lmH = average.lmH;
        inputs.c0Pf = circuit::PfFromFarads(average.c0F);
        inputs.q = QualityOf(average);
        const synthesis::SynthesisOutcome outcome = synthesis::Synthesize(inputs);
        if (!outcome.filter)
            return {std::nullopt, outcome.message};
        return {outcome.filter->circuit, {}};
    }
    std::optional<circuit::Circuit> table = TableDesign(average, n, request.bandwidthHz);
    if (!table)
        return {std::nullopt, Fill(Tr("BatchDesign", "Pro %1 krystalů nemá RX57 tabulkový návrh (má jej pro 2 až 8 "
                                                     "a 10 krystalů) nebo šířka pásma není kladná."),
                                   {std::to_string(n)})};
    return {std::move(table), {}};
}

// Every candidate set built in one design and measured against it.
struct Builds {
    circuit::Circuit exact, ideal;
    BuiltFigures idealFigures;
    std::vector<std::optional<SetBuild>> sets;  // aligned with the candidates
};

std::optional<Builds> BuildAll(const BatchRequest& request, const std::vector<BatchCrystal>& crystals,
                               const std::vector<CrystalSet>& sets, const circuit::Circuit& exact, double fsHz)
{
    Builds builds;
    builds.exact = exact;
    builds.ideal = circuit::WithChosenValues(exact, request.values);
    const double widthHz = request.synthesis ? request.synthesis->bandwidthHz : request.bandwidthHz;
    const std::optional<double> centreHz = MeanMeshResonanceHz(builds.ideal);
    const std::optional<BuiltFigures> ideal =
        centreHz ? MeasureBuilt(builds.ideal, fsHz, *centreHz, widthHz) : std::nullopt;
    if (!ideal)
        return std::nullopt;
    builds.idealFigures = *ideal;
    for (const CrystalSet& set : sets) {
        std::vector<BatchCrystal> chosen;
        for (std::size_t i : set.members)
            chosen.push_back(crystals[i]);
        builds.sets.push_back(BuildSet(exact, chosen, request.values, *ideal, widthHz));
    }
    return builds;
}

}  // namespace

BatchOutcome DesignFromBatch(const BatchRequest& request)
{
    BatchDesign result;
    std::vector<Candidate> candidates;
    for (const MeasuredCrystal& measured : request.batch) {
        std::optional<BatchCrystal> crystal = ToBatchCrystal(measured, request.defaults);
        if (!crystal)
            return Problem(Fill(Tr("BatchDesign", "Krystal „%1“ nemá kladnou dynamickou indukčnost: zkontrolujte "
                                                  "jeho kmitočty f20 a f30 (f20 musí být nad f30) nebo lm_h."),
                                {measured.id}));
        candidates.push_back({crystal->parameters.fsHz, crystal->parameters.lmH});
        result.crystals.push_back(std::move(*crystal));
    }
    const std::size_t n = request.synthesis ? static_cast<std::size_t>(request.synthesis->crystals) : request.crystals;
    if (request.batch.size() < n)
        return Problem(Fill(Tr("BatchDesign", "Dávka má %1 krystalů, filtr jich potřebuje %2."),
                            {std::to_string(request.batch.size()), std::to_string(n)}));
    // How each set builds decides, as a set close in fs may differ in Lm
    // and C0 enough to need larger trims or to build further from the design.
    const std::vector<CrystalSet> candidateSets = CandidateSets(candidates, n, request.alternatives + 1);
    if (candidateSets.empty())
        return Problem(Fill(Tr("BatchDesign", "Z dávky nelze vybrat %1 krystalů."), {std::to_string(n)}));

    // Built first in the design for the closest set in fs, then, when
    // another set builds best, again in the design for that set's average:
    // its ideal is the filter of identical crystals it is measured against.
    std::size_t designedFor = 0;
    std::optional<Builds> builds;
    std::vector<std::size_t> ranked;
    for (int pass = 0; pass < 2; ++pass) {
        result.average = Average(result.crystals, candidateSets[designedFor]);
        ExactDesign exact = DesignFor(request, result.average, n);
        if (!exact.circuit)
            return Problem(exact.problem);
        builds = BuildAll(request, result.crystals, candidateSets, *exact.circuit, result.average.fsHz);
        if (!builds)
            return Problem(
                Tr("BatchDesign", "Návrh pro průměrný krystal vybrané sady nemá propustné pásmo s oběma okraji "
                                  "-6 dB."));
        ranked.clear();
        for (std::size_t k = 0; k < candidateSets.size(); ++k)
            if (builds->sets[k])
                ranked.push_back(k);
        if (ranked.empty())
            return Problem(Tr("BatchDesign", "Vybrané krystaly nelze do návrhu umístit: některé oko nemá rezonanci."));
        std::ranges::stable_sort(ranked, [&](std::size_t a, std::size_t b) {
            return BuildsBetter(*builds->sets[a], *builds->sets[b], builds->idealFigures);
        });
        if (ranked.front() == designedFor)
            break;
        designedFor = ranked.front();
    }
    // The chosen set, if it misses the design or nearly, in the orders near
    // the one of least trimming; its trims may grow a little.
    {
        SetBuild& best = *builds->sets[ranked.front()];
        std::vector<BatchCrystal> chosen;
        for (std::size_t i : candidateSets[ranked.front()].members)
            chosen.push_back(result.crystals[i]);
        best = RearrangeTowardsDesign(builds->exact, chosen, request.values, builds->idealFigures, std::move(best));
    }

    result.ideal = builds->ideal;
    result.idealFigures = builds->idealFigures;
    for (std::size_t k : ranked) {
        if (result.sets.size() > request.alternatives)
            break;
        SetBuild& build = *builds->sets[k];
        // The placement numbers the meshes' crystals by the set; the result
        // names them by the batch.
        for (PlacedMesh& mesh : build.ladder.meshes)
            mesh.chosen = candidateSets[k].members[mesh.chosen];
        result.sets.push_back(candidateSets[k]);
        result.builds.push_back(std::move(build));
    }
    result.built = result.builds.front().ladder;

    BatchOutcome outcome;
    outcome.design = std::move(result);
    return outcome;
}

}  // namespace rx57::batch
