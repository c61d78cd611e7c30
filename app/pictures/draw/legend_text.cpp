#include "app/pictures/draw/legend_text.h"
#include <QCoreApplication>

#include <algorithm>

namespace rx57::pictures {

namespace {

QString Name(Quantity quantity) { return Subscripted(QuantityName(quantity)); }

const DesignCapacitor* FindCapacitor(const Design& design, Quantity name)
{
    for (const DesignCapacitor& capacitor : design.capacitors)
        if (capacitor.name == name)
            return &capacitor;
    return nullptr;
}

// The capacitor CG stands in for: the first series capacitor from the input.
Quantity EndSeriesCapacitor(const Design& design)
{
    for (const LadderElement& element : design.ladder)
        if (element.part == LadderPart::Series)
            return element.capacitor;
    return Quantity::C;
}

// The source handbook states the equal capacitor of the odd designs as equal
// coefficients and that of the even ones as equal capacitors; keep its wording.
bool StatesEqualCoefficients(const Design& design) { return design.crystals % 2 == 1; }

LegendLine SameAsLine(const Design& design, const DesignCapacitor& capacitor)
{
    const DesignCapacitor* other = FindCapacitor(design, capacitor.sameAs);
    if (StatesEqualCoefficients(design) && other != nullptr)
        return {Subscripted(capacitor.coefficientSymbol) + QStringLiteral(" = ") +
                    Subscripted(other->coefficientSymbol),
                QCoreApplication::translate("Pictures", "pro %1").arg(Name(capacitor.name))};
    return {Name(capacitor.name) + QStringLiteral(" = ") + Name(capacitor.sameAs), {}};
}

}  // namespace

QString CoefficientText(double coefficient)
{
    QString text = QString::number(coefficient, 'f', 3);
    // Fractions keep all three places so that they line up in a column; the
    // larger series coefficients are given to two places or fewer.
    while (coefficient >= 1 && text.endsWith(u'0') && text.indexOf(u'.') < text.size() - 2)
        text.chop(1);
    text.replace(QLatin1Char('.'), QCoreApplication::translate("Pictures", ",", "the decimal separator"));
    return text;
}

LegendGroup CoefficientLines(const Design& design)
{
    LegendGroup lines;
    for (const DesignCapacitor& capacitor : design.capacitors) {
        if (capacitor.hasSameAs) {
            lines.push_back(SameAsLine(design, capacitor));
            continue;
        }
        QString note = QCoreApplication::translate("Pictures", "pro %1").arg(Name(capacitor.name));
        if (capacitor.name == Quantity::CG)
            note = QCoreApplication::translate("Pictures", "pro %1 (na zem místo %2)")
                       .arg(Name(capacitor.name), Name(EndSeriesCapacitor(design)));
        lines.push_back({Subscripted(capacitor.coefficientSymbol) + QStringLiteral(" = ") +
                             CoefficientText(capacitor.coefficient),
                         note});
    }
    return lines;
}

LegendGroup FormulaLines(const Design& design)
{
    // A single shared symbol names the factor outright; otherwise K is generic.
    QString k = QStringLiteral("K");
    const auto& caps = design.capacitors;
    if (!caps.empty() && std::all_of(caps.begin(), caps.end(), [&](const DesignCapacitor& c) {
            return c.coefficientSymbol == caps.front().coefficientSymbol;
        }))
        k = Subscripted(caps.front().coefficientSymbol);

    LegendGroup lines{
        {QStringLiteral("C = C_n × ") + k, {}},
        {QStringLiteral("C_n = 48 400 / (f_s × B × L)"), {}},
    };
    if (design.impedanceForm == ImpedanceForm::Bandwidth) {
        const DesignCapacitor* source = FindCapacitor(design, design.impedanceCapacitor);
        const QString k0 = source != nullptr ? Subscripted(source->coefficientSymbol) : k;
        lines.push_back({QCoreApplication::translate("Pictures", "R = 4,84 × B × L × %1").arg(k0), {}});
    }
    return lines;
}

QString SymbolsExplanation()
{
    return QCoreApplication::translate("Pictures", "f_s – sériový rezonanční kmitočet krystalu, B – šířka pásma, "
                                                   "L – dynamická indukčnost krystalu");
}

}  // namespace rx57::pictures
