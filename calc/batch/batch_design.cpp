#include "batch_design.h"

#include <numbers>

#include "calc/circuit/chosen_values.h"
#include "calc/circuit/unit_scale.h"
#include "calc/crystal_model.h"
#include "calc/designs.h"
#include "calc/response/design_circuit.h"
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

}  // namespace

BatchOutcome DesignFromBatch(const BatchRequest& request)
{
    BatchDesign result;
    std::vector<Candidate> candidates;
    for (const MeasuredCrystal& measured : request.batch) {
        std::optional<BatchCrystal> crystal = ToBatchCrystal(measured, request.defaults);
        if (!crystal)
            return Problem("Krystal „" + measured.id + "“ nemá kladnou dynamickou indukčnost: zkontrolujte jeho "
                           "kmitočty f20 a f30 (f20 musí být nad f30) nebo lm_h.");
        candidates.push_back({crystal->parameters.fsHz, crystal->parameters.lmH});
        result.crystals.push_back(std::move(*crystal));
    }
    const std::size_t n = request.synthesis ? static_cast<std::size_t>(request.synthesis->crystals) : request.crystals;
    if (request.batch.size() < n)
        return Problem("Dávka má " + std::to_string(request.batch.size()) + " krystalů, filtr jich potřebuje " +
                       std::to_string(n) + ".");
    result.sets = ChooseCrystals(candidates, n, request.alternatives);
    if (result.sets.empty())
        return Problem("Z dávky nelze vybrat " + std::to_string(n) + " krystalů.");
    result.average = Average(result.crystals, result.sets.front());

    std::optional<circuit::Circuit> exact;
    if (request.synthesis) {
        synthesis::SynthesisInputs inputs = *request.synthesis;
        inputs.fsHz = result.average.fsHz;
        inputs.lmH = result.average.lmH;
        inputs.c0Pf = circuit::PfFromFarads(result.average.c0F);
        inputs.q = QualityOf(result.average);
        const synthesis::SynthesisOutcome outcome = synthesis::Synthesize(inputs);
        if (!outcome.filter)
            return Problem(outcome.message);
        exact = outcome.filter->circuit;
    } else {
        exact = TableDesign(result.average, n, request.bandwidthHz);
        if (!exact)
            return Problem("Pro " + std::to_string(n) + " krystalů nemá RX57 tabulkový návrh (má jej pro 2 až 8 a "
                           "10 krystalů) nebo šířka pásma není kladná.");
    }
    result.ideal = circuit::WithChosenValues(*exact, request.values);

    std::vector<BatchCrystal> chosen;
    for (std::size_t i : result.sets.front().members)
        chosen.push_back(result.crystals[i]);
    std::optional<BatchLadder> built = PlaceAndTrim(*exact, chosen, request.values);
    if (!built)
        return Problem("Vybrané krystaly nelze do návrhu umístit: některé oko nemá rezonanci.");
    // PlaceAndTrim numbers the meshes' crystals by the chosen set; the
    // result names them by the batch.
    for (PlacedMesh& mesh : built->meshes)
        mesh.chosen = result.sets.front().members[mesh.chosen];
    result.built = std::move(*built);

    BatchOutcome outcome;
    outcome.design = std::move(result);
    return outcome;
}

}  // namespace rx57::batch
