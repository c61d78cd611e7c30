#include "design_sheet_content.h"

#include <cmath>

#include "calc/circuit/chosen_values.h"
#include "calc/circuit/circuit_response.h"
#include "calc/circuit/port_response.h"
#include "calc/crystal_data.h"
#include "ladder_labels.h"

namespace rx57::app {

namespace {

constexpr int kCurvePoints = 801;

QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

std::vector<std::pair<QString, QString>> CrystalLines(const SheetSource& s)
{
    std::vector<std::pair<QString, QString>> lines{
        {QStringLiteral("fs"), Fixed(s.fsHz / 1000, 3) + QStringLiteral(" kHz")},
        {QStringLiteral("Lm"), QString::number(s.lmH, 'g', 6) + QStringLiteral(" H")},
    };
    const std::optional<CrystalData> crystal = DeriveCrystalData(s.fsHz, s.lmH, s.c0Pf, s.q);
    if (crystal) {
        lines.emplace_back(QStringLiteral("Cm"), Fixed(crystal->cmF * 1e15, 4) + QStringLiteral(" fF"));
        lines.emplace_back(QStringLiteral("Rm"), Fixed(crystal->rmOhm, 2) + QStringLiteral(" Ω"));
    }
    lines.emplace_back(QStringLiteral("Q"), QString::number(s.q, 'f', 0));
    lines.emplace_back(QStringLiteral("C0"), Fixed(s.c0Pf, 2) + QStringLiteral(" pF"));
    if (crystal && crystal->fpHz)
        lines.emplace_back(QStringLiteral("fp (paralelní rez.)"), Fixed(*crystal->fpHz / 1000, 3) + QStringLiteral(" kHz"));
    return lines;
}

// The matching sections' parts, as the builder winds and fits them.
std::vector<std::pair<QString, QString>> MatchingLines(const circuit::Circuit& matched)
{
    std::vector<std::pair<QString, QString>> lines;
    for (const circuit::Element& e : matched.elements) {
        const bool inductor = e.kind == circuit::ElementKind::SeriesL || e.kind == circuit::ElementKind::ShuntL;
        const bool section = e.name.rfind("LM", 0) == 0 || e.name.rfind("CM", 0) == 0;
        if (!section)
            continue;
        lines.emplace_back(QString::fromStdString(e.name),
                           inductor ? Fixed(e.value, 3) + QStringLiteral(" µH") : Fixed(e.value, 1) + QStringLiteral(" pF"));
    }
    return lines;
}

}  // namespace

DesignSheet MakeDesignSheet(const SheetSource& source, QDate date)
{
    DesignSheet sheet;
    sheet.title = QStringLiteral("RX57 – krystalový příčkový filtr");
    sheet.subtitle = source.subtitle;
    sheet.date = date;
    sheet.crystal = CrystalLines(source);
    sheet.capacitors = circuit::ChosenCapacitors(source.exact, source.values);
    sheet.schematic = LadderLabels(source.exact, sheet.capacitors);
    sheet.figures = source.figures;

    circuit::Circuit simulated = circuit::WithChosenValues(source.exact, source.values);
    if (source.matching) {
        circuit::Matching matching = *source.matching;
        matching.values = source.values;
        simulated = circuit::WithMatching(simulated, matching, source.centreHz);
        sheet.figures.emplace_back(QStringLiteral("Přizpůsobení na"),
                                   Fixed(matching.systemOhm, 0) + QStringLiteral(" Ω"));
        for (auto& line : MatchingLines(simulated))
            sheet.figures.push_back(std::move(line));
    }
    sheet.s21.title = QStringLiteral("Přenos S21 [dB] (použité hodnoty)");
    sheet.delay.title = QStringLiteral("Skupinové zpoždění [ms]");
    for (int i = 0; i < kCurvePoints; ++i) {
        const double offset = source.loOffsetHz + (source.hiOffsetHz - source.loOffsetHz) * i / (kCurvePoints - 1);
        const circuit::PortResponse at = circuit::PortResponseAt(simulated, source.fsHz, offset);
        sheet.s21.points.emplace_back(offset / 1000, 20 * std::log10(std::abs(at.s21)));
        sheet.delay.points.emplace_back(offset / 1000, at.groupDelayS * 1000);
    }
    return sheet;
}

}  // namespace rx57::app
