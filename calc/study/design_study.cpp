#include "design_study.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "calc/circuit/chosen_values.h"
#include "calc/circuit/circuit_response.h"
#include "calc/circuit/unit_scale.h"
#include "calc/response/design_circuit.h"
#include "calc/response/passband_proper.h"
#include "calc/response/plot_span.h"
#include "calc/texts.h"
#include "calc/tolerance/tolerance.h"
#include "calc/units.h"
#include "figure_text.h"

namespace rx57::study {

namespace {

// The figures come from a sweep wider and finer than the plot, so that the
// -60 dB edges of a gentle table design are found as well; a synthesized
// filter's matched figures as finely as the synthesis measured it.
constexpr double kAnalysisSpanInBandwidths = 12;
constexpr int kAnalysisPoints = 6001;
// The passband proper is found on a sweep of its own a little wider than the
// -3 dB band, so fine that a ripple of a 20-crystal filter is read whole.
constexpr int kMatchBandPoints = 8001;
constexpr double kMatchBandMargin = 0.1;  // of the -3 dB width, each side

const char* const kNotSimulable = RX57_TEXT(
    "DesignStudy", "Tento návrh nelze simulovat: hodnoty filtru nejsou kladné (zkontrolujte pořadí zadaných kmitočtů).");
const char* const kNotSynthesized = RX57_TEXT("DesignStudy", "Filtr nelze navrhnout.");

constexpr std::array<circuit::MatchingForm, 2> kForms{circuit::MatchingForm::LowPass,
                                                      circuit::MatchingForm::HighPass};

response::Figures CircuitAnalysis(const circuit::Circuit& circuit, double fsHz, double loHz, double hiHz)
{
    return response::Analyse(circuit::SweepCircuit(circuit, fsHz, loHz, hiHz, kAnalysisPoints));
}

std::optional<circuit::PassbandFigures> Passband(const circuit::Circuit& simulated, double fsHz,
                                                 const response::Figures& figures, double fallbackCentreOffsetHz)
{
    if (!figures.edges3)
        return std::nullopt;
    return circuit::MeasurePassband(simulated, fsHz, figures.edges3->first, figures.edges3->second,
                                    figures.centreOffsetHz.value_or(fallbackCentreOffsetHz));
}

// The ripple is read again on the fine sweep: the study's own figures may
// come from a sweep too coarse for the valleys of a long filter.
std::optional<PassbandMatch> PassbandMatchOf(const circuit::Circuit& simulated, double fsHz, const response::Figures& figures)
{
    if (!figures.edges3)
        return std::nullopt;
    const auto [lo3, hi3] = *figures.edges3;
    const double margin = kMatchBandMargin * (hi3 - lo3);
    const std::vector<response::CurvePoint> curve =
        circuit::SweepCircuit(simulated, fsHz, lo3 - margin, hi3 + margin, kMatchBandPoints);
    const std::optional<response::PassbandProper> band =
        response::PassbandProperOf(curve, response::Analyse(curve).rippleDb);
    if (!band)
        return std::nullopt;
    const std::optional<double> worst = circuit::WorstReturnLossDb(simulated, fsHz, band->loOffsetHz, band->hiOffsetHz);
    if (!worst)
        return std::nullopt;
    return PassbandMatch{*worst, band->depthDb};
}

circuit::Matching FittedMatching(const StudyOptions& options, circuit::MatchingForm form)
{
    circuit::Matching matching = options.matching;
    matching.form = form;
    matching.values = options.values;
    return matching;
}

// The simulated circuit over the span, S21, its phase and delay and S11 at
// once: the one sweep every plot, file and sheet of the study reads.
void FillSweep(DesignStudy& study, int points)
{
    study.sweep.clear();
    for (double offset : circuit::SweepOffsets(study.loOffsetHz, study.hiOffsetHz, points)) {
        const circuit::PortResponse at = circuit::PortResponseAt(study.simulated, study.fsHz, offset);
        study.sweep.push_back({offset, at.s21Db, circuit::PhaseDegrees(at.s21), at.groupDelayS, 20 * std::log10(std::abs(at.s11))});
    }
}

// The user's span, or the design's own (response::PlotSpan's rule).
template <typename DesignSpan>
void SetSpan(DesignStudy& study, const StudyOptions& options, DesignSpan designSpan)
{
    if (options.spanHz) {
        study.loOffsetHz = options.spanHz->first;
        study.hiOffsetHz = options.spanHz->second;
        return;
    }
    const response::Span span = designSpan();
    study.loOffsetHz = span.loOffsetHz;
    study.hiOffsetHz = span.hiOffsetHz;
}

void Append(FigureRows& rows, FigureRows more)
{
    for (auto& row : more)
        rows.push_back(std::move(row));
}

int CrystalCount(const circuit::Circuit& circuit)
{
    return static_cast<int>(std::ranges::count_if(
        circuit.elements, [](const circuit::Element& e) { return e.kind == circuit::ElementKind::Crystal; }));
}

void MatchBothForms(DesignStudy& study, const StudyOptions& options)
{
    for (std::size_t form = 0; form < kForms.size(); ++form)
        study.matchedForms[form] = circuit::WithMatching(study.used, FittedMatching(options, kForms[form]), study.centreHz);
    study.simulated = options.matched
        ? study.matchedForms[static_cast<std::size_t>(options.matching.form)]
        : study.used;
}

void FillSheet(DesignStudy& study, const StudyOptions& options, std::string subtitle)
{
    SheetContent& sheet = study.sheet;
    sheet.title = Tr("DesignStudy", "RX57 – krystalový příčkový filtr");
    sheet.subtitle = std::move(subtitle);
    sheet.crystal = CrystalLines(study.fsHz, study.lmH, study.c0Pf, study.q);
    // Matched, the schematic shows the sections the figures list, between
    // Z0, with their exact values as the filter's own are.
    sheet.exact = study.exact;
    if (options.matched) {
        circuit::Matching exactSections = FittedMatching(options, options.matching.form);
        exactSections.values = response::ValueChoice::Exact;
        sheet.exact = circuit::WithMatching(study.exact, exactSections, study.centreHz);
    }
    sheet.capacitors = circuit::ChosenCapacitors(sheet.exact, options.values);
    sheet.figures = study.figureRows;
    Append(sheet.figures, study.passbandRows);
    if (options.matched)
        Append(sheet.figures, MatchingLines(study.simulated, options.matching.systemOhm, options.matching.form));
    sheet.s21.title = Tr("DesignStudy", "Přenos S21 [dB] (použité hodnoty)");
    sheet.delay.title = Tr("DesignStudy", "Skupinové zpoždění [ms]");
    sheet.s21.points.clear();
    sheet.delay.points.clear();
    for (const StudyPoint& point : study.sweep) {
        sheet.s21.points.emplace_back(KhzOfHz(point.offsetHz), point.s21Db);
        sheet.delay.points.emplace_back(KhzOfHz(point.offsetHz), point.groupDelayS * 1000);
    }
}

DesignStudy StudyTable(const TableDesign& table, const StudyOptions& options)
{
    DesignStudy study;
    const response::ResponseInputs inputs{options.c0Pf, options.q, options.values, options.termination};
    std::optional<response::TableCircuit> used = response::BuildTableCircuit(table.design, table.values, inputs);
    response::ResponseInputs exactInputs = inputs;
    exactInputs.values = response::ValueChoice::Exact;
    const std::optional<circuit::Circuit> exact = response::DesignCircuit(table.design, table.values, exactInputs);
    if (!used || !exact) {
        study.problem = StudyProblem::NotSimulable;
        study.message = Tr("DesignStudy", kNotSimulable);
        return study;
    }
    study.fsHz = table.values.FsHz();
    study.lmH = table.values.Lm;
    study.c0Pf = options.c0Pf;
    study.q = options.q;
    study.bandwidthHz = table.values.BandwidthHz();
    study.exact = *exact;
    study.used = std::move(used->circuit);
    study.terminationOhm = used->terminationOhm;
    for (const response::UsedCapacitor& capacitor : used->capacitors)
        study.capacitors.push_back({std::string(QuantityName(capacitor.name)), capacitor.calculatedPf, capacitor.usedText});

    const double bandwidthHz = study.bandwidthHz;
    SetSpan(study, options, [&] { return response::PlotSpan(study.exact, study.fsHz, bandwidthHz); });
    const double halfAnalysis = kAnalysisSpanInBandwidths / 2 * bandwidthHz;
    study.figures = CircuitAnalysis(study.used, study.fsHz, -halfAnalysis, halfAnalysis);
    study.centreHz = study.fsHz + study.figures.centreOffsetHz.value_or(0);
    MatchBothForms(study, options);
    if (options.matched)
        study.figures = CircuitAnalysis(study.simulated, study.fsHz, -halfAnalysis, halfAnalysis);
    FillSweep(study, options.points);
    study.passband = Passband(study.simulated, study.fsHz, study.figures, 0);
    study.match = PassbandMatchOf(study.simulated, study.fsHz, study.figures);
    study.figureRows =
        TableDesignFigures(study.figures, options.matched ? options.matching.systemOhm : study.terminationOhm);
    study.passbandRows = PassbandFigureRows(study.passband, study.match);
    study.targetBandwidth6Hz = bandwidthHz;
    FillSheet(study, options,
              Fill(Tr("DesignStudy", "Návrh z tabulek RX57, %1 krystalů, B = %2 při -6 dB"),
                   {std::to_string(CrystalCount(study.exact)), Kilohertz(bandwidthHz)}));
    return study;
}

std::vector<response::CurvePoint> ComparedCurve(const TableDesign& table, const synthesis::SynthesisInputs& inputs,
                                                const StudyOptions& options, double lo, double hi)
{
    const response::ResponseInputs parts{inputs.c0Pf, inputs.q, options.values, response::Termination::R};
    const std::optional<circuit::Circuit> circuit = response::DesignCircuit(table.design, table.values, parts);
    if (!circuit)
        return {};
    return circuit::SweepCircuit(*circuit, inputs.fsHz, lo, hi, options.points);
}

std::string SynthesisSubtitle(const synthesis::SynthesisInputs& inputs)
{
    const std::string type = ResponseTypeLabel(inputs.type), crystals = std::to_string(inputs.crystals),
                      bandwidth = Kilohertz(inputs.bandwidthHz), edge = std::to_string(inputs.edgeDb);
    if (inputs.type == synthesis::ResponseType::Chebyshev)
        return Fill(Tr("DesignStudy", "%1, %2 krystalů, B = %3 při -%4 dB, zvlnění %5"),
                    {type, crystals, bandwidth, edge, Decibels(inputs.rippleDb)});
    return Fill(Tr("DesignStudy", "%1, %2 krystalů, B = %3 při -%4 dB"), {type, crystals, bandwidth, edge});
}

DesignStudy StudySynthesis(const SynthesisRequest& request, const StudyOptions& options)
{
    DesignStudy study;
    const synthesis::SynthesisInputs& inputs = request.inputs;
    study.synthesis = request.synthesized ? *request.synthesized : synthesis::Synthesize(inputs);
    if (!study.synthesis.filter) {
        study.problem = StudyProblem::NotSynthesized;
        study.message = study.synthesis.message.empty() ? Tr("DesignStudy", kNotSynthesized) : study.synthesis.message;
        return study;
    }
    const synthesis::SynthesizedFilter& filter = *study.synthesis.filter;
    study.fsHz = inputs.fsHz;
    study.lmH = inputs.lmH;
    study.c0Pf = inputs.c0Pf;
    study.q = inputs.q;
    study.bandwidthHz = inputs.bandwidthHz;
    study.exact = filter.circuit;
    study.used = circuit::WithChosenValues(filter.circuit, options.values);
    study.terminationOhm = filter.terminationOhm;
    for (const circuit::ChosenCapacitor& capacitor : circuit::ChosenCapacitors(filter.circuit, options.values))
        study.capacitors.push_back({capacitor.name, capacitor.calculatedPf, capacitor.usedText});

    const double synthesizedCentreOffsetHz = filter.achieved.centreHz - inputs.fsHz;
    SetSpan(study, options, [&] {
        return response::SpanAbout(synthesizedCentreOffsetHz,
                                   filter.achieved.bandwidth6Hz > 0 ? filter.achieved.bandwidth6Hz : inputs.bandwidthHz);
    });
    const double lo = study.loOffsetHz, hi = study.hiOffsetHz;
    // The sections are exact at the centre of the fitted filter's own
    // curve: the study's sweep of it, or with the sections S21 alone.
    study.simulated = study.used;
    if (options.matched) {
        study.figures = response::Analyse(circuit::SweepCircuit(study.used, inputs.fsHz, lo, hi, options.points));
    } else {
        FillSweep(study, options.points);
        study.figures = response::Analyse(study.S21Curve());
    }
    study.centreHz = inputs.fsHz + study.figures.centreOffsetHz.value_or(synthesizedCentreOffsetHz);
    MatchBothForms(study, options);
    if (options.matched) {
        FillSweep(study, options.points);
        study.figures = CircuitAnalysis(study.simulated, inputs.fsHz, lo, hi);
        study.figureRows = MatchedSynthesisFigures(study.figures, inputs.fsHz, options.matching.systemOhm);
    } else {
        study.figureRows = SynthesisFigures(filter);
    }
    study.passband = Passband(study.simulated, inputs.fsHz, study.figures, synthesizedCentreOffsetHz);
    study.match = PassbandMatchOf(study.simulated, inputs.fsHz, study.figures);
    study.passbandRows = PassbandFigureRows(study.passband, study.match);
    study.targetBandwidth6Hz =
        tolerance::WantedBandwidth6Hz(study.simulated, inputs.fsHz, inputs.bandwidthHz, inputs.edgeDb);
    if (request.comparedWith)
        study.comparison = ComparedCurve(*request.comparedWith, inputs, options, lo, hi);
    FillSheet(study, options, SynthesisSubtitle(inputs));
    return study;
}

DesignStudy StudyBatch(const BatchRequest& request, const StudyOptions& options)
{
    DesignStudy study;
    study.batch = batch::DesignFromBatch(request);
    if (!study.batch.design) {
        study.problem = StudyProblem::NotFromBatch;
        study.message = study.batch.problem;
        return study;
    }
    const batch::BatchDesign& design = *study.batch.design;
    const circuit::CrystalParameters& average = design.average;
    study.fsHz = average.fsHz;
    study.lmH = average.lmH;
    study.c0Pf = circuit::PfFromFarads(average.c0F);
    study.q = average.rmOhm > 0 ? batch::QualityOf(average) : request.defaults.q;
    study.bandwidthHz = request.bandwidthHz;
    study.exact = design.ideal;
    study.used = design.built.circuit;
    study.terminationOhm = design.built.circuit.elements.front().value;
    // Below about 100 Hz the first sweep would miss a passband it has to find.
    SetSpan(study, options,
            [&] { return response::PlotSpan(design.ideal, study.fsHz, std::max(request.bandwidthHz, 100.0)); });
    study.simulated = study.used;
    FillSweep(study, options.points);
    study.figures = response::Analyse(study.S21Curve());
    study.centreHz = study.fsHz + study.figures.centreOffsetHz.value_or(0);
    MatchBothForms(study, options);
    if (options.matched) {
        FillSweep(study, options.points);
        study.figures = response::Analyse(study.S21Curve());
    }
    study.comparison =
        circuit::SweepCircuit(design.ideal, study.fsHz, study.loOffsetHz, study.hiOffsetHz, options.points);
    study.comparisonFigures = response::Analyse(study.comparison);
    const int edgeDb = request.synthesis ? request.synthesis->edgeDb : 6;
    study.targetBandwidth6Hz = tolerance::WantedBandwidth6Hz(design.ideal, study.fsHz, request.bandwidthHz, edgeDb);
    return study;
}

}  // namespace

std::vector<response::CurvePoint> DesignStudy::S21Curve() const
{
    std::vector<response::CurvePoint> curve;
    curve.reserve(sweep.size());
    for (const StudyPoint& point : sweep)
        curve.push_back({point.offsetHz, point.s21Db});
    return curve;
}

DesignStudy Study(const DesignSource& source, const StudyOptions& options)
{
    DesignStudy study = std::visit(
        [&](const auto& design) {
            using Source = std::decay_t<decltype(design)>;
            if constexpr (std::is_same_v<Source, TableDesign>)
                return StudyTable(design, options);
            else if constexpr (std::is_same_v<Source, SynthesisRequest>)
                return StudySynthesis(design, options);
            else
                return StudyBatch(design, options);
        },
        source);
    if (study.HasDesign())
        study.crystal = DeriveCrystalData(study.fsHz, study.lmH, study.c0Pf, study.q);
    return study;
}

}  // namespace rx57::study
