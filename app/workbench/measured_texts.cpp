#include "measured_texts.h"

#include <QCoreApplication>
#include <cmath>

#include "czech_text.h"

namespace rx57::app {

QString MeasuredFigureName(MeasuredFigureRow row)
{
    static constexpr std::array<const char*, kMeasuredFigureRows> kMeasuredFigureNames = {
        QT_TRANSLATE_NOOP("MeasuredTexts", "Střed"),
        QT_TRANSLATE_NOOP("MeasuredTexts", "Šířka -3 dB"),
        QT_TRANSLATE_NOOP("MeasuredTexts", "Šířka -6 dB"),
        QT_TRANSLATE_NOOP("MeasuredTexts", "Šířka -60 dB"),
        QT_TRANSLATE_NOOP("MeasuredTexts", "Zvlnění"),
        QT_TRANSLATE_NOOP("MeasuredTexts", "Vložný útlum"),
        QT_TRANSLATE_NOOP("MeasuredTexts", "Činitel tvaru"),
        QT_TRANSLATE_NOOP("MeasuredTexts", "Nejhorší útlum odrazu")};
    return QCoreApplication::translate("MeasuredTexts", kMeasuredFigureNames[std::size_t(row)]);
}

std::array<QString, kMeasuredFigureRows> MeasuredFigureTexts(const alignment::FilterFigures& figures)
{
    return {Kilohertz(figures.centreHz),
            Kilohertz(figures.bandwidth3Hz),
            Kilohertz(figures.bandwidth6Hz),
            Kilohertz(figures.bandwidth60Hz),
            Decibels(figures.rippleDb),
            Decibels(figures.insertionLossDb),
            figures.shapeFactor ? Decimal(*figures.shapeFactor, 2) : QStringLiteral("—"),
            Decibels(figures.worstReturnLossDb)};
}

QString QuantityShown(alignment::DiagnosedQuantity quantity)
{
    switch (quantity) {
    case alignment::DiagnosedQuantity::CapacitancePf:
        return QStringLiteral("C (pF)");
    case alignment::DiagnosedQuantity::FsHz:
        return QStringLiteral("fs (Hz)");
    case alignment::DiagnosedQuantity::Q:
        return QStringLiteral("Q");
    }
    return {};
}

int DecimalsOf(alignment::DiagnosedQuantity quantity)
{
    switch (quantity) {
    case alignment::DiagnosedQuantity::CapacitancePf:
        return 2;
    case alignment::DiagnosedQuantity::FsHz:
        return 1;
    case alignment::DiagnosedQuantity::Q:
        return 0;
    }
    return 2;
}

QString ChangeShown(const alignment::Finding& finding)
{
    const bool hertz = finding.quantity == alignment::DiagnosedQuantity::FsHz;
    const double change = hertz ? finding.estimated - finding.designed : finding.changePct;
    const double shown = std::abs(change) < 0.05 ? 0.0 : change;
    const QString sign = shown > 0 ? QStringLiteral("+") : QString();
    return sign + Decimal(shown, 1) + (hertz ? QStringLiteral(" Hz") : QStringLiteral(" %"));
}

}  // namespace rx57::app
