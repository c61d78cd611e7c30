// What is wrong with a built crystal ladder, read from its measured sweep:
// the design fitted to the measurement (ladder_fit.h), each free part's
// change from its designed value weighed against how closely the sweep
// pins it, and for the parts that are truly off, what a builder does about
// it and what the filter will then do.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/circuit/circuit.h"
#include "calc/response/filter_response.h"
#include "calc/vna/two_port_sweep.h"
#include "sweep_referral.h"

namespace rx57::alignment {

enum class DiagnosedQuantity { CapacitancePf, FsHz, Q };

// "c_pf", "fs_hz", "q": the ladder CSV's column names.
std::string_view QuantityText(DiagnosedQuantity quantity);

enum class Remedy {
    None,                  // not significant, or the crystals' Q: nothing to solder
    ReplaceCapacitor,      // fit `standardPf` (+ `secondPf` in parallel) in its place
    AddSeriesTrim,         // a capacitor of `standardPf` in series with the crystal raises the mesh
    LargerSeriesCapacitor, // the mesh is high: its series capacitor grows to `standardPf`
    SwapCrystal,           // high with no series capacitor to grow: no trim can lower it
};

struct Finding {
    std::string name;  // the ladder CSV's name; "Q" for the crystals' common Q
    DiagnosedQuantity quantity = DiagnosedQuantity::CapacitancePf;
    std::size_t element = 0;  // in the design; 0 for the Q
    double designed = 0;
    double estimated = 0;
    double standardError = 0;  // of `estimated`; infinite where the sweep cannot tell it
    double changePct = 0;      // (estimated − designed) / designed × 100
    double z = 0;              // |estimated − designed| / standardError
    bool significant = false;
    Remedy remedy = Remedy::None;
    double exactPf = 0;        // the capacitor the remedy calls for
    double standardPf = 0;     // that capacitor as the options' standard values give it
    double secondPf = 0;       // with E12 pairs, the second in parallel; 0 for none
};

struct DiagnosisOptions {
    // A change is a fault only when it is both beyond the noise (z) and
    // large enough to matter to the filter (the floors); see diagnosis.cpp.
    double significantZ = 5;
    double capacitorFloorPct = 3;
    double fsFloorHz = 1;
    double fsFloorOfBandwidth = 0.02;
    double qFloorPct = 20;
    bool useS11 = true;  // where the sweep has it
    response::ValueChoice values = response::ValueChoice::E12Pair;
};

enum class DiagnosisProblem {
    None,
    NotALadder,   // the design does not begin and end with a termination
    NoCrystals,
    TooFewPoints, // fewer than kFewestDiagnosisPoints
    NoData,       // neither S21 nor S11 holds anything but zeros
    NotFinite,    // the fit ended on numbers that are not finite
};

inline constexpr std::size_t kFewestDiagnosisPoints = 20;

struct DiagnosisResult {
    DiagnosisProblem problem = DiagnosisProblem::None;
    std::vector<Finding> parts;  // most significant first
    circuit::Circuit fitted;         // the design with the parts as measured
    double bandwidthHz = 0;          // the design's −6 dB bandwidth across the sweep
    double rmsResidual = 0;          // of the readings, relative: 1e-3 is 0.1 %
    // Without S11 the parts are not told apart: a symmetric ladder with a
    // part off passes the same S21 as its mirror image, and other sets of
    // values pass it too to within 0.01 %, as a ladder's transmission does
    // not fix the phase of its reflection. The fit then finds one of them,
    // and its findings are a guess; measure S11 as well.
    bool usedS11 = false;
    // How the sweep was referred to the design's terminations before the
    // fit: NotConvertible leaves it fitted as it is, which it is not.
    SweepReferral referral;
    int evaluations = 0;
};

DiagnosisResult Diagnose(const circuit::Circuit& design, const vna::TwoPortSweep& measured,
                         const DiagnosisOptions& options = {});

// The fitted circuit with `part`'s remedy carried out; the fitted circuit
// itself when there is none.
circuit::Circuit AfterRemedy(const DiagnosisResult& result, const Finding& part);

// S21 in dB of AfterRemedy at `points` offsets from referenceHz, as
// circuit::SweepCircuit spaces them.
std::vector<response::CurvePoint> PredictedResponse(const DiagnosisResult& result, const Finding& part,
                                                    double referenceHz, double loOffsetHz, double hiOffsetHz,
                                                    int points);

// In the language spoken, for the user.
std::string DiagnosisProblemText(DiagnosisProblem problem);

// What was found about a part and what to do about it, in the language
// spoken.
std::string FindingText(const Finding& finding);

// What the user should know about the measurement itself, in the language
// spoken: no S11, and a file referred to another resistance (ReferralNotice).
std::vector<std::string> DiagnosisNotices(const DiagnosisResult& result);

}  // namespace rx57::alignment
