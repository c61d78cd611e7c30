#include "remedy.h"

#include <cmath>
#include <limits>

#include "calc/circuit/circuit_response.h"
#include "calc/units.h"

namespace rx57::alignment {

namespace remedy {
namespace {

using circuit::ElementKind;

void SetStandard(Finding& part, double exactPf, response::ValueChoice values)
{
    part.exactPf = exactPf;
    part.secondPf = 0;
    switch (values) {
    case response::ValueChoice::Exact:
        part.standardPf = exactPf;
        break;
    case response::ValueChoice::E24:
        part.standardPf = response::NearestE24(exactPf);
        break;
    case response::ValueChoice::E12:
        part.standardPf = response::NearestE12(exactPf);
        break;
    case response::ValueChoice::E12Pair: {
        const response::ParallelPair pair = response::BestE12Pair(exactPf);
        part.standardPf = pair.first;
        part.secondPf = pair.second;
        break;
    }
    }
}

// The series capacitor of the crystal's mesh, next to it on either side;
// the design places it on the outer side, a hand-built one may not.
const circuit::Element* SeriesCapacitorBeside(const circuit::Circuit& c, std::size_t crystal)
{
    for (std::size_t i : {crystal - 1, crystal + 1})
        if (i > 0 && i + 1 < c.elements.size() && c.elements[i].kind == ElementKind::SeriesC)
            return &c.elements[i];
    return nullptr;
}

// A series capacitor C pulls a crystal's resonance up by fs·Cm / (2 (C0 +
// C)): the holder in parallel with the motional arm adds to C as the arm
// sees it. Its inverse, the capacitor for a pull; none when the pull is not
// positive.
double PullHz(const circuit::CrystalParameters& x, double seriesF)
{
    const double cm = 1 / (std::pow(kTwoPi * x.fsHz, 2) * x.lmH);
    return std::isfinite(seriesF) ? x.fsHz * cm / (2 * (x.c0F + seriesF)) : 0;
}

double SeriesForPullF(const circuit::CrystalParameters& x, double pullHz)
{
    const double cm = 1 / (std::pow(kTwoPi * x.fsHz, 2) * x.lmH);
    return pullHz > 0 ? x.fsHz * cm / (2 * pullHz) - x.c0F : 0;
}

void MeshRemedy(Finding& part, const circuit::Circuit& fitted, response::ValueChoice values)
{
    const circuit::CrystalParameters& x = fitted.elements[part.element].crystal;
    const circuit::Element* series = SeriesCapacitorBeside(fitted, part.element);
    const double seriesF = series ? series->value : std::numeric_limits<double>::infinity();
    // The mesh's whole pull as it should be: what its series capacitor
    // gives now plus what the mesh lacks.
    const double wantedPullHz = PullHz(x, seriesF) + (part.designed - part.estimated);
    const double wantedSeriesF = SeriesForPullF(x, wantedPullHz);
    if (!(wantedSeriesF > 0)) {
        part.remedy = Remedy::SwapCrystal;
        return;
    }
    if (part.estimated < part.designed) {
        // A trim in series with what is there: 1/Ct = 1/C' − 1/C.
        part.remedy = Remedy::AddSeriesTrim;
        SetStandard(part, 1e12 / (1 / wantedSeriesF - 1 / seriesF), values);
    } else if (series) {
        part.remedy = Remedy::LargerSeriesCapacitor;
        SetStandard(part, wantedSeriesF * 1e12, values);
    } else {
        part.remedy = Remedy::SwapCrystal;
    }
}

}  // namespace
}  // namespace remedy

void ChooseRemedy(Finding& part, const circuit::Circuit& fitted, response::ValueChoice values)
{
    switch (part.quantity) {
    case DiagnosedQuantity::CapacitancePf:
        // The part fitted with the nominal C_des measures C_est in its
        // place: the ratio is what this position does to a part of that
        // value (the reel's tolerance, the strays across it), and the
        // builder can only change the nominal value. A part of
        // C_des·(C_des/C_est) then measures C_des.
        part.remedy = Remedy::ReplaceCapacitor;
        remedy::SetStandard(part, part.designed * part.designed / part.estimated, values);
        break;
    case DiagnosedQuantity::FsHz:
        remedy::MeshRemedy(part, fitted, values);
        break;
    case DiagnosedQuantity::Q:
        part.remedy = Remedy::None;  // the crystals' loss: nothing to solder
        break;
    }
}

circuit::Circuit AfterRemedy(const DiagnosisResult& result, const Finding& part)
{
    circuit::Circuit c = result.fitted;
    if (part.element == 0 || part.element + 1 >= c.elements.size())
        return c;
    const double standardF = (part.standardPf + part.secondPf) * 1e-12;
    switch (part.remedy) {
    case Remedy::None:
        break;
    case Remedy::ReplaceCapacitor:
        // The new part suffers what the old one did in this place.
        c.elements[part.element].value = standardF * part.estimated / part.designed;
        break;
    case Remedy::AddSeriesTrim: {
        circuit::Element trim;
        trim.kind = circuit::ElementKind::SeriesC;
        const std::string& crystal = part.name;
        trim.name = "CT" + (crystal.starts_with('X') ? crystal.substr(1) : crystal);
        trim.value = standardF;
        c.elements.insert(c.elements.begin() + static_cast<std::ptrdiff_t>(part.element) + 1, trim);
        break;
    }
    case Remedy::LargerSeriesCapacitor:
        for (std::size_t i : {part.element - 1, part.element + 1})
            if (c.elements[i].kind == circuit::ElementKind::SeriesC) {
                c.elements[i].value = standardF;
                break;
            }
        break;
    case Remedy::SwapCrystal:
        // A crystal of the designed fs, with the loss the fit found.
        c.elements[part.element].crystal.fsHz = part.designed;
        break;
    }
    return c;
}

std::vector<response::CurvePoint> PredictedResponse(const DiagnosisResult& result, const Finding& part,
                                                    double referenceHz, double loOffsetHz, double hiOffsetHz,
                                                    int points)
{
    return circuit::SweepCircuit(AfterRemedy(result, part), referenceHz, loOffsetHz, hiOffsetHz, points);
}

}  // namespace rx57::alignment
