/*
 * Writes a tolerance analysis as CSV text, either one row per figure or one row per point of the
 * envelope. Every row has a first cell and three values, matching its header, and ends in a
 * newline.
 */
#include "tolerance_csv.h"

#include <string_view>

#include "calc/circuit/shortest_number.h"

namespace rx57::cli {

namespace {

void AppendRow(std::string& text, std::string_view name, double a, double b, double c)
{
    text += name;
    for (double value : {a, b, c}) {
        text += ',';
        circuit::AppendShortest(text, value);
    }
    text += '\n';
}

// A spread read from no build has percentiles of nothing: empty cells, so
// that a script cannot take them for zeros.
void AppendFigure(std::string& text, std::string_view name, const tolerance::FigureSpread& figure)
{
    // The name and three commas keep the row at four cells, so a reader that counts columns still
    // finds its place.
    if (figure.measured == 0) {
        text += std::string(name) + ",,,\n";
        return;
    }
    const tolerance::Percentiles& p = figure.percentiles;
    AppendRow(text, name, p.p5, p.p50, p.p95);
}

}  // namespace

std::string ToleranceFiguresCsv(const tolerance::Analysis& analysis)
{
    std::string text = "figure,p5,p50,p95\n";
    AppendFigure(text, "bw6_hz", analysis.bandwidth6Hz);
    AppendFigure(text, "ripple_db", analysis.rippleDb);
    AppendFigure(text, "centre_hz", analysis.centreHz);
    AppendFigure(text, "loss_db", analysis.lossDb);
    // The yield borrows the percentile columns: the interval's low end stands under p5, the
    // fraction under p50 and the high end under p95.
    AppendRow(text, "yield", analysis.yield.low, analysis.yield.fraction, analysis.yield.high);
    return text;
}

std::string ToleranceEnvelopeCsv(const tolerance::Analysis& analysis)
{
    std::string text = "offset_hz,p5_db,p50_db,p95_db\n";
    // Room for about 80 characters a row, to avoid repeated reallocation. It is no limit: a longer
    // text still grows as needed.
    text.reserve(text.size() + analysis.envelope.size() * 80);
    for (const tolerance::EnvelopePoint& point : analysis.envelope) {
        circuit::AppendShortest(text, point.offsetHz);
        for (double value : {point.p5Db, point.p50Db, point.p95Db}) {
            text += ',';
            circuit::AppendShortest(text, value);
        }
        text += '\n';
    }
    return text;
}

}  // namespace rx57::cli
