#include "diagnosis.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "calc/circuit/chain.h"
#include "calc/circuit/circuit_response.h"
#include "calc/texts.h"
#include "ladder_fit.h"
#include "ladder_model.h"
#include "remedy.h"

namespace rx57::alignment {

namespace diagnosis {
namespace {

using circuit::ElementKind;

bool Holds(const std::vector<vna::SweepPoint>& points, std::complex<double> vna::SweepPoint::*s)
{
    return std::any_of(points.begin(), points.end(), [s](const vna::SweepPoint& p) { return p.*s != 0.0; });
}

// The design's −6 dB bandwidth on the sweep's own frequencies: the unit of
// a mesh's tuning and of its practical floor. A third of the span where the
// design's passband does not show.
double DesignBandwidthHz(const circuit::Circuit& design, const std::vector<vna::SweepPoint>& points)
{
    std::vector<double> magnitude;
    for (const vna::SweepPoint& p : points)
        magnitude.push_back(std::abs(circuit::S21(design, p.hz)));
    const double peak = *std::max_element(magnitude.begin(), magnitude.end());
    std::size_t first = magnitude.size(), last = 0;
    for (std::size_t i = 0; i < magnitude.size(); ++i) {
        if (magnitude[i] >= peak / 2) {
            first = std::min(first, i);
            last = i;
        }
    }
    const double spanHz = points.back().hz - points.front().hz;
    const double bandwidth = first < last ? points[last].hz - points[first].hz : 0;
    return bandwidth > 0 && bandwidth < spanHz ? bandwidth : spanHz / 3;
}

Finding FindingOf(const LadderModel& model, const LadderFit& fit, std::size_t i,
                      const circuit::Circuit& design)
{
    const FreeParameter& f = model.Parameters()[i];
    Finding part;
    part.element = f.element;
    double scale = 1;
    if (f.kind == FreeKind::ShuntCapacitor) {
        part.name = design.elements[f.element].name;
        part.quantity = DiagnosedQuantity::CapacitancePf;
        scale = 1e12;  // the user's picofarads, for reading only
    } else if (f.kind == FreeKind::MeshTuning) {
        part.name = design.elements[f.element].name;
        part.quantity = DiagnosedQuantity::FsHz;
    } else {
        part.name = "Q";
        part.quantity = DiagnosedQuantity::Q;
    }
    part.designed = model.Designed(i) * scale;
    part.estimated = model.Value(i, fit.x) * scale;
    part.standardError = model.Slope(i, fit.x) * fit.standardError[i] * scale;
    part.changePct = (part.estimated - part.designed) / part.designed * 100;
    const double change = std::abs(part.estimated - part.designed);
    part.z = std::isfinite(part.standardError) && part.standardError > 0 ? change / part.standardError : 0;
    return part;
}

// Noise alone gives z above 5 about once in two million parameters, so a
// fault is never read from noise. The floors keep out what the model does
// not know of: it takes every crystal's C0 and Q as designed, and crystals
// as bought, C0 5 % and Q 15 % apart, read as up to 2 % on the coupling
// capacitors. Under 3 % a capacitor is also within its own tolerance and
// nearer than half an E24 step, so no standard part would do better. A
// mesh within 2 % of the bandwidth (plus 1 Hz for the analyser's own
// frequency error) shifts the passband by less than its ripple shows.
bool Significant(const Finding& part, double bandwidthHz, const DiagnosisOptions& options)
{
    if (!(part.z >= options.significantZ))
        return false;
    switch (part.quantity) {
    case DiagnosedQuantity::CapacitancePf:
        return std::abs(part.changePct) >= options.capacitorFloorPct;
    case DiagnosedQuantity::FsHz:
        return std::abs(part.estimated - part.designed) >= options.fsFloorHz + options.fsFloorOfBandwidth * bandwidthHz;
    case DiagnosedQuantity::Q:
        return std::abs(part.changePct) >= options.qFloorPct;
    }
    return false;
}

}  // namespace
}  // namespace diagnosis

DiagnosisResult Diagnose(const circuit::Circuit& design, const vna::TwoPortSweep& file,
                         const DiagnosisOptions& options)
{
    using namespace diagnosis;
    DiagnosisResult result;
    if (!circuit::detail::Terminated(design)) {
        result.problem = DiagnosisProblem::NotALadder;
        return result;
    }
    if (std::none_of(design.elements.begin(), design.elements.end(),
                     [](const circuit::Element& e) { return e.kind == ElementKind::Crystal; })) {
        result.problem = DiagnosisProblem::NoCrystals;
        return result;
    }
    if (file.points.size() < kFewestDiagnosisPoints) {
        result.problem = DiagnosisProblem::TooFewPoints;
        return result;
    }
    // What the file holds, not what the conversion made of its zeros.
    const FitInputs inputs{!file.onePort && Holds(file.points, &vna::SweepPoint::s21),
                           options.useS11 && Holds(file.points, &vna::SweepPoint::s11)};
    if (!inputs.useS21 && !inputs.useS11) {
        result.problem = DiagnosisProblem::NoData;
        return result;
    }
    result.usedS11 = inputs.useS11;
    const ReferredSweep referred = ReferToDesign(design, file);
    result.referral = referred.referral;
    const vna::TwoPortSweep& measured = referred.sweep;
    const std::vector<vna::SweepPoint>& points = measured.points;
    result.bandwidthHz = DesignBandwidthHz(design, points);
    const LadderModel model(design, result.bandwidthHz);
    const LadderFit fit = FitLadder(model, measured, inputs);
    result.evaluations = fit.evaluations;
    result.rmsResidual = fit.rmsResidual;
    if (!std::isfinite(fit.rmsResidual) ||
        !std::all_of(fit.x.begin(), fit.x.end(), [](double v) { return std::isfinite(v); })) {
        result.problem = DiagnosisProblem::NotFinite;
        return result;
    }
    result.fitted = model.At(fit.x);
    for (std::size_t i = 0; i < model.Count(); ++i) {
        Finding part = FindingOf(model, fit, i, design);
        part.significant = Significant(part, result.bandwidthHz, options);
        if (part.significant)
            ChooseRemedy(part, result.fitted, options.values);
        result.parts.push_back(std::move(part));
    }
    std::stable_sort(result.parts.begin(), result.parts.end(),
                     [](const Finding& a, const Finding& b) { return a.z > b.z; });
    return result;
}

std::string_view QuantityText(DiagnosedQuantity quantity)
{
    switch (quantity) {
    case DiagnosedQuantity::CapacitancePf:
        return "c_pf";
    case DiagnosedQuantity::FsHz:
        return "fs_hz";
    case DiagnosedQuantity::Q:
        return "q";
    }
    return {};
}

std::string DiagnosisProblemText(DiagnosisProblem problem)
{
    switch (problem) {
    case DiagnosisProblem::None:
        return {};
    case DiagnosisProblem::NotALadder:
        return Tr("Diagnosis", "Návrh nezačíná a nekončí zakončovacím odporem; s měřením jej nelze porovnat.");
    case DiagnosisProblem::NoCrystals:
        return Tr("Diagnosis", "Návrh neobsahuje žádný krystal.");
    case DiagnosisProblem::TooFewPoints:
        return Fill(Tr("Diagnosis", "Měření má méně než %1 bodů; to na rozbor filtru nestačí."),
                    {std::to_string(kFewestDiagnosisPoints)});
    case DiagnosisProblem::NoData:
        return Tr("Diagnosis", "Měření neobsahuje přenos S21 ani odraz S11.");
    case DiagnosisProblem::NotFinite:
        return Tr("Diagnosis",
                  "Proložení návrhu měřením skončilo neplatnými čísly; měření asi nepatří k tomuto filtru.");
    }
    return {};
}

}  // namespace rx57::alignment
