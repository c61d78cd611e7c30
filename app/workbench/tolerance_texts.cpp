/*
 * Turns the numbers of an analysis into the strings the results page shows. Fractions, hertz and
 * decibels come in unscaled and get their scale and decimals from the small helpers at the top, so
 * the same kind of figure is rounded alike in each row. No state is kept, and texts are translated
 * at each call, so they follow the language set at that moment.
 */
#include "tolerance_texts.h"

#include <QCoreApplication>
#include <optional>

#include "calc/units.h"
#include "czech_text.h"

namespace rx57::app {

namespace {

// Takes a fraction, not a percentage: 0.873 with one decimal gives "87.3 %".
QString Percent(double fraction, int decimals) { return Decimal(100 * fraction, decimals) + QStringLiteral(" %"); }

// Hertz to the kilohertz of the other tabs, without the unit the table's header carries.
QString Khz(double hz) { return Decimal(KhzOfHz(hz), 3); }
QString Db(double db) { return Decimal(db, 2); }

// The design's own value and the percentiles fall back to a dash independently: the first when the
// design has no such figure, the other three together when no build could be measured.
QStringList Values(const std::optional<double>& nominal, const tolerance::FigureSpread& spread,
                   QString (*text)(double))
{
    const QString none = QStringLiteral("—");
    QStringList values{nominal ? text(*nominal) : none};
    for (const double value : {spread.percentiles.p5, spread.percentiles.p50, spread.percentiles.p95})
        values.append(spread.measured > 0 ? text(value) : none);
    return values;
}

}  // namespace

QString YieldText(const tolerance::Yield& yield)
{
    return QCoreApplication::translate("ToleranceTexts", "Výtěžnost %1").arg(Percent(yield.fraction, 1));
}

QString YieldIntervalText(const tolerance::Yield& yield)
{
    // All four values go in with one arg() call, so inserted text is not searched for place marks
    // again. The percent sign follows the upper bound only: "84.9 až 89.3 %".
    return QCoreApplication::translate("ToleranceTexts",
                                       "interval spolehlivosti 95 %: %1 až %2\n%3 dobrých z %4 sestavení")
        .arg(Decimal(100 * yield.low, 1), Percent(yield.high, 1), QString::number(yield.good),
             QString::number(yield.trials));
}

std::vector<PercentileRow> PercentileRows(const tolerance::Analysis& analysis)
{
    const tolerance::BuildFigures& nominal = analysis.nominal;
    return {
        {QCoreApplication::translate("ToleranceTexts", "Šířka pásma -6 dB [kHz]"),
         Values(nominal.bandwidth6Hz, analysis.bandwidth6Hz, Khz)},
        {QCoreApplication::translate("ToleranceTexts", "Zvlnění [dB]"),
         Values(nominal.rippleDb, analysis.rippleDb, Db)},
        {QCoreApplication::translate("ToleranceTexts", "Střed pásma [kHz]"),
         Values(nominal.centreHz, analysis.centreHz, Khz)},
        {QCoreApplication::translate("ToleranceTexts", "Vložný útlum [dB]"),
         Values(nominal.lossDb, analysis.lossDb, Db)},
    };
}

QString QuantityText(const tolerance::Sensitivity& sensitivity)
{
    const QString part = FromUtf8(sensitivity.part);
    return sensitivity.what.empty() ? part : QStringLiteral("%1 (%2)").arg(part, FromUtf8(sensitivity.what));
}

QString WhatVariesText(const tolerance::Sensitivity& sensitivity)
{
    // An empty name marks a part with a single varying quantity, written here as its capacitance.
    if (sensitivity.what.empty())
        return QCoreApplication::translate("ToleranceTexts", "kapacita");
    if (sensitivity.what == "fs")
        return QCoreApplication::translate("ToleranceTexts", "sériová rezonance fs");
    if (sensitivity.what == "Lm")
        return QCoreApplication::translate("ToleranceTexts", "dynamická indukčnost Lm");
    if (sensitivity.what == "C0")
        return QCoreApplication::translate("ToleranceTexts", "kapacita držáku C0");
    // A quantity without a text of its own appears under the name the analysis gives it.
    return FromUtf8(sensitivity.what);
}

QString ShareText(double share) { return Percent(share, 0); }

QString BandwidthShareLine(const tolerance::Sensitivity& sensitivity)
{
    return QCoreApplication::translate("ToleranceTexts", "%1: %2 rozptylu šířky pásma")
        .arg(QuantityText(sensitivity), ShareText(sensitivity.bandwidthShare));
}

}  // namespace rx57::app
