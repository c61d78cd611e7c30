#include "sheet_figures.h"

#include "czech_text.h"

namespace rx57::app {

namespace {

const QString kNone = QStringLiteral("—");

QString Ohms(double ohms) { return Decimal(ohms, 0) + QStringLiteral(" ohm"); }

QString Milliseconds(double seconds) { return Decimal(seconds * 1000, 3) + QStringLiteral(" ms"); }

}  // namespace

FigureRows TableDesignFigures(const response::Figures& f, double terminationOhm)
{
    return {
        {QStringLiteral("Střed (odchylka od fs)"), Kilohertz(f.centreOffsetHz)},
        {QStringLiteral("Šířka pásma -3 dB"), Kilohertz(f.bandwidth3Hz)},
        {QStringLiteral("Šířka pásma -6 dB"), Kilohertz(f.bandwidth6Hz)},
        {QStringLiteral("Šířka pásma -60 dB"), Kilohertz(f.bandwidth60Hz)},
        {QStringLiteral("Činitel tvaru (-60/-6 dB)"), f.shapeFactor ? Decimal(*f.shapeFactor, 2) : kNone},
        {QStringLiteral("Vložný útlum"), Decibels(f.insertionLossDb)},
        {QStringLiteral("Zvlnění v propustném pásmu"), Decibels(f.rippleDb)},
        {QStringLiteral("Zakončení"), Ohms(terminationOhm)},
    };
}

FigureRows SynthesisFigures(const synthesis::SynthesizedFilter& filter)
{
    const synthesis::Achieved& achieved = filter.achieved;
    const QString terminations = filter.EqualTerminations()
        ? Ohms(filter.terminationOhm)
        : QStringLiteral("vstup %1, výstup %2").arg(Ohms(filter.terminationOhm), Ohms(filter.loadOhm));
    return {
        {QStringLiteral("Zakončení R"), terminations},
        {QStringLiteral("Střed pásma"), Kilohertz(achieved.centreHz)},
        {QStringLiteral("Šířka pásma -3 dB"), Kilohertz(achieved.bandwidth3Hz)},
        {QStringLiteral("Šířka pásma -6 dB"), Kilohertz(achieved.bandwidth6Hz)},
        {QStringLiteral("Zvlnění v propustném pásmu"), Decibels(achieved.rippleDb)},
        {QStringLiteral("Vložný útlum"), Decibels(achieved.insertionLossDb)},
    };
}

FigureRows MatchedSynthesisFigures(const response::Figures& f, double fsHz, double systemOhm)
{
    return {
        {QStringLiteral("Zakončení R"), Ohms(systemOhm)},
        {QStringLiteral("Střed pásma"), Kilohertz(f.centreOffsetHz ? std::optional(fsHz + *f.centreOffsetHz) : std::nullopt)},
        {QStringLiteral("Šířka pásma -3 dB"), Kilohertz(f.bandwidth3Hz)},
        {QStringLiteral("Šířka pásma -6 dB"), Kilohertz(f.bandwidth6Hz)},
        {QStringLiteral("Zvlnění v propustném pásmu"), Decibels(f.rippleDb)},
        {QStringLiteral("Vložný útlum"), Decibels(f.insertionLossDb)},
    };
}

FigureRows PassbandFigureRows(const std::optional<circuit::PassbandFigures>& figures)
{
    // Short captions, so the tabs' side column stays narrow.
    return {
        {QStringLiteral("Zpoždění ve středu"), figures ? Milliseconds(figures->centreDelayS) : kNone},
        {QStringLiteral("Největší zpoždění"), figures ? Milliseconds(figures->largestDelayS) : kNone},
        {QStringLiteral("Rozptyl zpoždění"), figures ? Milliseconds(figures->delaySpreadS) : kNone},
        {QStringLiteral("Nejhorší útlum odrazu"), figures ? Decibels(figures->worstReturnLossDb) : kNone},
    };
}

QString ResponseTypeLabel(synthesis::ResponseType type)
{
    switch (type) {
    case synthesis::ResponseType::Chebyshev: return QStringLiteral("Čebyšev");
    case synthesis::ResponseType::Butterworth: return QStringLiteral("Butterworth");
    case synthesis::ResponseType::Bessel: return QStringLiteral("Bessel");
    case synthesis::ResponseType::Tables: return QStringLiteral("tabulky RX57");
    }
    return {};
}

}  // namespace rx57::app
