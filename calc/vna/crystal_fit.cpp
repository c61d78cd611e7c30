#include "crystal_fit.h"

#include <algorithm>
#include <cmath>

#include "calc/units.h"
#include "crystal_refine.h"
#include "crystal_start.h"

namespace rx57::vna {

namespace crystal_fit {
namespace {

// A step finer than this share of the loaded bandwidth samples the peak
// well enough for the quick reading and the fit alike.
constexpr double kFinestUsefulStep = 1.0 / 20;
// |S21| below this (-100 dB) is no reading; it keeps the dB difference of
// a point finite.
constexpr double kLeastMagnitude = 1e-5;

std::optional<CrystalFitError> CheckSweep(const TwoPortSweep& sweep, double fixtureOhm)
{
    const std::vector<SweepPoint>& p = sweep.points;
    CrystalFitError e;
    e.points = p.size();
    if (!(std::isfinite(fixtureOhm) && fixtureOhm > 0)) {
        e.problem = CrystalFitProblem::BadFixtureResistance;
        return e;
    }
    // A one-port file says so; analysers that measure S11 only write zeros
    // where S21 would be.
    if (sweep.onePort ||
        (!p.empty() && std::all_of(p.begin(), p.end(), [](const SweepPoint& q) { return q.s21 == 0.0; }))) {
        e.problem = CrystalFitProblem::NoS21;
        return e;
    }
    if (p.size() < kCrystalFitLeastPoints) {
        e.problem = CrystalFitProblem::TooFewPoints;
        return e;
    }
    for (std::size_t i = 0; i < p.size(); ++i) {
        const bool rising = std::isfinite(p[i].hz) && p[i].hz > (i == 0 ? 0.0 : p[i - 1].hz);
        if (!rising || !std::isfinite(p[i].s21.real()) || !std::isfinite(p[i].s21.imag())) {
            e.problem = CrystalFitProblem::BadPoint;
            e.point = i + 1;
            return e;
        }
    }
    return std::nullopt;
}

double LoadedBandwidthHz(const CrystalCircuit& c, double fixtureOhm)
{
    return (c.rmOhm + 2 * fixtureOhm) / (kTwoPi * c.lmH);
}

// The widest step across the resonance's peak, out to a loaded bandwidth
// either side; the step at the nearer end where the resonance lies past
// the sweep.
double StepAtResonanceHz(const std::vector<SweepPoint>& p, double fsHz, double bandwidthHz)
{
    double widest = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        if (p[i + 1].hz >= fsHz - bandwidthHz && p[i].hz <= fsHz + bandwidthHz)
            widest = std::max(widest, p[i + 1].hz - p[i].hz);
    if (widest > 0)
        return widest;
    const std::size_t end = fsHz < p.front().hz ? 0 : p.size() - 2;
    return p[end + 1].hz - p[end].hz;
}

double Db(double magnitude)
{
    return 20 * std::log10(std::max(magnitude, kLeastMagnitude));
}

double RmsDb(const TwoPortSweep& sweep, const CrystalFit& fit)
{
    double sum = 0;
    for (const SweepPoint& q : sweep.points) {
        const double d = Db(std::abs(q.s21)) - Db(std::abs(FittedS21(fit, q.hz)));
        sum += d * d;
    }
    return std::sqrt(sum / static_cast<double>(sweep.points.size()));
}

CrystalFit Describe(const TwoPortSweep& sweep, double fixtureOhm, const RefinedCrystal& refined)
{
    const CrystalCircuit& c = refined.crystal;
    CrystalFit fit;
    fit.model = c;
    fit.fixtureOhm = fixtureOhm;
    fit.fsHz = c.fsHz;
    fit.lmH = c.lmH;
    fit.cmF = MotionalCapacitanceF(c);
    fit.rmOhm = c.rmOhm;
    fit.q = kTwoPi * c.fsHz * c.lmH / c.rmOhm;
    if (refined.c0RelativeError < kC0RelativeError) {
        fit.c0F = c.c0F;
        fit.fpHz = ParallelResonanceHz(c);
    }
    fit.rmsDb = RmsDb(sweep, fit);

    const std::vector<SweepPoint>& p = sweep.points;
    const double bandwidthHz = LoadedBandwidthHz(c, fixtureOhm);
    if (StepAtResonanceHz(p, c.fsHz, bandwidthHz) > kFinestUsefulStep * bandwidthHz)
        fit.warnings.push_back(CrystalFitWarning::CoarseStep);
    if (c.fsHz - p.front().hz < bandwidthHz || p.back().hz - c.fsHz < bandwidthHz)
        fit.warnings.push_back(CrystalFitWarning::ResonanceAtEdge);
    if (!(fit.rmsDb <= kPoorMatchDb))
        fit.warnings.push_back(CrystalFitWarning::PoorMatch);
    if (!fit.c0F)
        fit.warnings.push_back(CrystalFitWarning::C0Undetermined);
    return fit;
}

}  // namespace
}  // namespace crystal_fit

CrystalFitResult FitCrystal(const TwoPortSweep& sweep, double fixtureOhm)
{
    using namespace crystal_fit;
    CrystalFitResult result;
    if ((result.error = CheckSweep(sweep, fixtureOhm)))
        return result;
    CrystalFitError e;
    e.points = sweep.points.size();
    const std::optional<CrystalStart> start = StartFromCurve(sweep, fixtureOhm);
    if (!start) {
        e.problem = CrystalFitProblem::NoResonance;
        result.error = e;
        return result;
    }
    const std::optional<RefinedCrystal> refined = RefineCrystal(sweep, fixtureOhm, *start);
    if (!refined) {
        e.problem = CrystalFitProblem::FitFailed;
        result.error = e;
        return result;
    }
    result.fit = Describe(sweep, fixtureOhm, *refined);
    return result;
}

std::complex<double> FittedS21(const CrystalFit& fit, double hz)
{
    return ThroughS21(fit.model, fit.fixtureOhm, hz);
}

}  // namespace rx57::vna
