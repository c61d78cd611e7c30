// One design, computed once into a value that every front end reads: the
// circuit as designed, as fitted and as simulated (matched where asked), the
// capacitors, the span and the sweep (S21, S11, phase, group delay), the
// figures, the matching sections and the design sheet's content. The
// workbench's tabs draw it, the sheet prints it, rx57-report writes it;
// none of them computes a number of its own. Standard library only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "calc/batch/batch_design.h"
#include "calc/calc_filter.h"
#include "calc/circuit/circuit.h"
#include "calc/circuit/matching.h"
#include "calc/circuit/port_response.h"
#include "calc/crystal_data.h"
#include "calc/response/filter_response.h"
#include "calc/synthesis/synthesis.h"
#include "calc/working_values.h"
#include "figure_rows.h"
#include "sheet_content.h"

namespace rx57::study {

// The main window's design of the table, as its calculation gave it.
struct TableDesign {
    DesignValues design;
    WorkingValues values;
};

// A ladder synthesized for the crystal; "Návrh" plots the main window's
// table design beside it, built of the same crystal and parts.
struct SynthesisRequest {
    synthesis::SynthesisInputs inputs;
    std::optional<TableDesign> comparedWith;
    // The outcome of these same inputs from an earlier study: a change of
    // the parts, the matching or the span needs no new synthesis.
    std::optional<synthesis::SynthesisOutcome> synthesized;
};

// A bag of measured crystals: the set chosen, placed and trimmed, compared
// with the same design built of identical crystals (the set's average).
using BatchRequest = batch::BatchRequest;

using DesignSource = std::variant<TableDesign, SynthesisRequest, BatchRequest>;

struct StudyOptions {
    // The crystal of a table design; a synthesis request and a batch carry their own.
    double c0Pf = 4;
    double q = 100000;
    response::ValueChoice values = response::ValueChoice::Exact;
    response::Termination termination = response::Termination::R;  // table designs only
    // Z0, coil Q and form of the L-sections. Both forms are always listed;
    // the circuit is simulated between Z0 only when `matched`. Their parts
    // are fitted as `values` fits the filter's.
    circuit::Matching matching;
    bool matched = false;
    // Offsets from fs; nothing takes the design's plot span (response::PlotSpan).
    std::optional<std::pair<double, double>> spanHz;
    int points = 1001;
};

enum class StudyProblem {
    None,
    NotSimulable,     // a table design with a value that is not positive
    NotSynthesized,   // no such filter for this crystal; `message` says why
    NotFromBatch,     // no filter of this batch; `message` says why
};

struct StudyPoint {
    double offsetHz = 0;  // from fs
    double s21Db = 0;
    double phaseDeg = 0;  // of S21
    double groupDelayS = 0;
    double s11Db = 0;     // 20·log10 |S11| at the input
};

// A capacitor as the tab's table lists it: computed, and as fitted.
struct CapacitorRow {
    std::string name;
    double calculatedPf = 0;
    std::string usedText;
};

struct DesignStudy {
    StudyProblem problem = StudyProblem::None;
    std::string message;  // Czech, with a problem
    bool HasDesign() const { return problem == StudyProblem::None; }

    // The crystal every mesh is built of (a batch's average), and the
    // bandwidth asked for.
    double fsHz = 0;
    double lmH = 0;
    double c0Pf = 0;
    double q = 0;
    double bandwidthHz = 0;
    // The -6 dB bandwidth a build of it is measured against: B, or for a
    // design asked at -3 dB the -6 dB width the design itself has.
    double targetBandwidth6Hz = 0;
    synthesis::SynthesisOutcome synthesis;  // a synthesis request's, its filter among it
    batch::BatchOutcome batch;              // a batch's: the sets, the placement and the trims

    circuit::Circuit exact;      // the design's own values, terminations included
    circuit::Circuit used;       // the parts as fitted
    circuit::Circuit simulated;  // `used`, or it between Z0 with the sections when matched
    std::vector<CapacitorRow> capacitors;
    double terminationOhm = 0;   // of the filter itself (a table design's R or RG)
    // Where the sections are exact: the unmatched filter's passband centre.
    double centreHz = 0;
    // `used` matched in each form (MatchingForm's order), for listing the parts.
    std::array<circuit::Circuit, 2> matchedForms;

    double loOffsetHz = 0, hiOffsetHz = 0;
    std::vector<StudyPoint> sweep;  // of `simulated`
    response::Figures figures;      // of `simulated`, from a sweep finer and wider where needed
    std::optional<circuit::PassbandFigures> passband;  // the delay across the -3 dB band
    std::optional<PassbandMatch> match;                // over the passband proper
    FigureRows figureRows;          // as the tab lists them
    FigureRows passbandRows;        // the delay and the match (PassbandFigureRows)
    std::optional<CrystalData> crystal;  // of fs, Lm, C0 and Q
    // What the design is compared with, S21 at the sweep's offsets: the
    // main window's table design beside a synthesized one, the ideal of
    // identical crystals beside a batch's; empty without one.
    std::vector<response::CurvePoint> comparison;
    response::Figures comparisonFigures;

    SheetContent sheet;

    // S21 at each point of the sweep, as the curve's CSV and plots take it.
    std::vector<response::CurvePoint> S21Curve() const;
};

DesignStudy Study(const DesignSource& source, const StudyOptions& options);

}  // namespace rx57::study
