/*
 * Reads the same set of figures from a design and from a measured sweep, then judges and prints
 * the pair. CompareWithDesign refers the sweep to the design's terminations, computes the design
 * at the sweep's frequencies and puts both curves through SweepFiguresOf. The design's curve alone
 * sets the band in which both return losses are read. The other public functions work on the
 * finished Comparison, where a figure that could not be read is an empty optional.
 */
#include "comparison.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/circuit/circuit_response.h"
#include "calc/circuit/port_response.h"
#include "calc/circuit/shortest_number.h"
#include "calc/response/filter_response.h"
#include "calc/response/passband_proper.h"
#include "calc/study/figure_text.h"
#include "calc/texts.h"

namespace rx57::alignment {

namespace {

// An amplitude ratio, hence 20 and not 10: 0.5 gives about -6.02 dB. A magnitude of zero gives
// minus infinity.
double DbOfMagnitude(std::complex<double> value) { return 20 * std::log10(std::abs(value)); }

// One non-zero S11 is enough. A sweep whose S11 is zero throughout counts as having none, so its
// return loss is left empty instead of infinite.
bool HasReflection(const vna::TwoPortSweep& sweep)
{
    return std::ranges::any_of(sweep.points, [](const vna::SweepPoint& p) { return p.s11 != 0.0; });
}

// Both vectors run in step, so `s21Db` needs a value for each frequency. With a first frequency of
// 4430000 Hz, the point at 4433000 Hz gets the offset 3000. Empty input gives an empty curve.
std::vector<response::CurvePoint> S21CurveOfSweep(const std::vector<double>& hz, const std::vector<double>& s21Db)
{
    std::vector<response::CurvePoint> curve;
    for (std::size_t i = 0; i < hz.size(); ++i)
        curve.push_back({hz[i] - hz.front(), s21Db[i]});
    return curve;
}

// The figures of a curve given as S21 and S11 at the sweep's frequencies,
// the offsets from its first frequency; the return loss over `band`.
FilterFigures SweepFiguresOf(const std::vector<double>& hz, const std::vector<double>& s21Db,
                             const std::optional<std::vector<double>>& returnLossDb,
                             const std::optional<response::PassbandProper>& band)
{
    const response::Figures read = response::Analyse(S21CurveOfSweep(hz, s21Db));
    FilterFigures figures;
    // The centre is a position and needs the first frequency added back; the bandwidths are
    // differences and are copied as they are.
    if (read.centreOffsetHz)
        figures.centreHz = hz.front() + *read.centreOffsetHz;
    figures.bandwidth3Hz = read.bandwidth3Hz;
    figures.bandwidth6Hz = read.bandwidth6Hz;
    figures.bandwidth60Hz = read.bandwidth60Hz;
    figures.rippleDb = read.rippleDb;
    figures.insertionLossDb = read.insertionLossDb;
    figures.shapeFactor = read.shapeFactor;
    if (returnLossDb && band) {
        // The band's offsets count from the same first frequency, because the band was read from a
        // curve on these very frequencies.
        const double lo = hz.front() + band->loOffsetHz, hi = hz.front() + band->hiOffsetHz;
        // Both band edges are included. INFINITY lets the first reading in the band replace the
        // empty value; readings of 18, 14 and 16 dB leave 14. With no sample in the band the
        // figure stays empty.
        for (std::size_t i = 0; i < hz.size(); ++i)
            if (hz[i] >= lo && hz[i] <= hi)
                figures.worstReturnLossDb = std::min(figures.worstReturnLossDb.value_or(INFINITY), (*returnLossDb)[i]);
    }
    return figures;
}

// The comma is written even when the value is missing or not finite, so the columns stay aligned.
void AppendFigureCell(std::string& csv, const std::optional<double>& value)
{
    csv += ',';
    if (value && std::isfinite(*value))
        circuit::AppendShortest(csv, *value);
}

}  // namespace

Comparison CompareWithDesign(const circuit::Circuit& design, const vna::TwoPortSweep& file)
{
    const ReferredSweep referred = ReferToDesign(design, file);
    const vna::TwoPortSweep& measured = referred.sweep;
    std::vector<double> hz, designedDb, measuredDb, designedReturn, measuredReturn;
    for (const vna::SweepPoint& p : measured.points) {
        hz.push_back(p.hz);
        const circuit::PortResponse port = circuit::PortResponseAt(design, p.hz, 0);
        designedDb.push_back(port.s21Db);
        designedReturn.push_back(circuit::ReturnLossDb(port));
        measuredDb.push_back(DbOfMagnitude(p.s21));
        // Return loss is S11 in dB with its sign turned: a magnitude of 0.1 gives 20 dB.
        measuredReturn.push_back(-DbOfMagnitude(p.s11));
    }
    Comparison comparison;
    comparison.referral = referred.referral;
    // Without points there is no first frequency to count offsets from, so the figures stay empty
    // and just the referral is reported.
    if (hz.empty())
        return comparison;
    const std::vector<response::CurvePoint> designedCurve = S21CurveOfSweep(hz, designedDb);
    const std::optional<response::PassbandProper> band =
        response::PassbandProperOf(designedCurve, response::Analyse(designedCurve).rippleDb);
    if (band)
        comparison.returnLossDepthDb = band->depthDb;
    comparison.designed = SweepFiguresOf(hz, designedDb, designedReturn, band);
    comparison.measured =
        SweepFiguresOf(hz, measuredDb, HasReflection(measured) ? std::optional(measuredReturn) : std::nullopt, band);
    return comparison;
}

// The overlap test needs a centre and a -6 dB width from both sides, so the missing ones are
// reported first. Widths of 2400 and 2600 Hz allow the centres to lie up to 2500 Hz apart; at
// exactly 2500 the passbands still touch and the sweep is accepted.
std::optional<std::string> NotOfTheDesign(const Comparison& comparison)
{
    const FilterFigures& d = comparison.designed;
    const FilterFigures& m = comparison.measured;
    if (!m.centreHz || !m.bandwidth6Hz)
        return Tr("Comparison",
                  "Měření nemá propustné pásmo: přenos nikde neklesá o 6 dB na obě strany od svého vrcholu.");
    if (!d.centreHz || !d.bandwidth6Hz)
        return Tr("Comparison", "Rozmítání nezachytí propustné pásmo návrhu: měření musí sahat za jeho okraje -6 dB.");
    // Passbands that do not even touch are another filter, or the design of
    // another one.
    if (std::abs(*m.centreHz - *d.centreHz) > (*m.bandwidth6Hz + *d.bandwidth6Hz) / 2)
        return Tr("Comparison",
                  "Propustné pásmo měření neleží na propustném pásmu návrhu: měření nepatří k tomuto návrhu.");
    return std::nullopt;
}

std::string ReturnLossCaption(const Comparison& comparison)
{
    // The depth is empty when the sweep had no points or the design's curve gave no passband
    // proper.
    if (!comparison.returnLossDepthDb)
        return Tr("Comparison", "Nejhorší útlum odrazu v propustném pásmu návrhu");
    return Fill(Tr("Comparison", "Nejhorší útlum odrazu (kde S21 návrhu je nejvýše %1 pod vrcholem)"),
                {study::Decibels(comparison.returnLossDepthDb)});
}

std::string ComparisonCsv(const Comparison& comparison)
{
    // Pointers to members let one row read the same figure from both the design and the
    // measurement, so the two columns cannot get out of step.
    const struct {
        const char* name;
        std::optional<double> FilterFigures::*figure;
    } rows[] = {{"centre_hz", &FilterFigures::centreHz},         {"bw3_hz", &FilterFigures::bandwidth3Hz},
                {"bw6_hz", &FilterFigures::bandwidth6Hz},        {"bw60_hz", &FilterFigures::bandwidth60Hz},
                {"ripple_db", &FilterFigures::rippleDb},         {"loss_db", &FilterFigures::insertionLossDb},
                {"shape_factor", &FilterFigures::shapeFactor},   {"return_loss_db", &FilterFigures::worstReturnLossDb}};
    std::string csv = "figure,designed,measured\n";
    for (const auto& row : rows) {
        csv += row.name;
        AppendFigureCell(csv, comparison.designed.*row.figure);
        AppendFigureCell(csv, comparison.measured.*row.figure);
        csv += '\n';
    }
    csv += "return_loss_band_db";
    AppendFigureCell(csv, comparison.returnLossDepthDb);
    AppendFigureCell(csv, comparison.returnLossDepthDb);
    csv += '\n';
    return csv;
}

}  // namespace rx57::alignment
