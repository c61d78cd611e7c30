#include "figure_rows.h"

#include "calc/synthesis/response_types.h"
#include "calc/texts.h"
#include "figure_text.h"

namespace rx57::study {

namespace {

const std::string kNone(kNoFigure);

}  // namespace

FigureRows TableDesignFigures(const response::Figures& f, double terminationOhm)
{
    return {
        {Tr("FigureRows", "Střed (odchylka od fs)"), Kilohertz(f.centreOffsetHz)},
        {Tr("FigureRows", "Šířka pásma -3 dB"), Kilohertz(f.bandwidth3Hz)},
        {Tr("FigureRows", "Šířka pásma -6 dB"), Kilohertz(f.bandwidth6Hz)},
        {Tr("FigureRows", "Šířka pásma -60 dB"), Kilohertz(f.bandwidth60Hz)},
        {Tr("FigureRows", "Činitel tvaru (-60/-6 dB)"), f.shapeFactor ? Decimal(*f.shapeFactor, 2) : kNone},
        {Tr("FigureRows", "Vložný útlum"), Decibels(f.insertionLossDb)},
        {Tr("FigureRows", "Zvlnění v propustném pásmu"), Decibels(f.rippleDb)},
        {Tr("FigureRows", "Zakončení"), Ohms(terminationOhm)},
    };
}

FigureRows SynthesisFigures(const synthesis::SynthesizedFilter& filter)
{
    const synthesis::Achieved& achieved = filter.achieved;
    const std::string terminations = filter.EqualTerminations()
        ? Ohms(filter.terminationOhm)
        : Fill(Tr("FigureRows", "vstup %1, výstup %2"), {Ohms(filter.terminationOhm), Ohms(filter.loadOhm)});
    return {
        {Tr("FigureRows", "Zakončení R"), terminations},
        {Tr("FigureRows", "Střed pásma"), Kilohertz(achieved.centreHz)},
        {Tr("FigureRows", "Šířka pásma -3 dB"), Kilohertz(achieved.bandwidth3Hz)},
        {Tr("FigureRows", "Šířka pásma -6 dB"), Kilohertz(achieved.bandwidth6Hz)},
        {Tr("FigureRows", "Zvlnění v propustném pásmu"), Decibels(achieved.rippleDb)},
        {Tr("FigureRows", "Vložný útlum"), Decibels(achieved.insertionLossDb)},
    };
}

FigureRows MatchedSynthesisFigures(const response::Figures& f, double fsHz, double systemOhm)
{
    return {
        {Tr("FigureRows", "Zakončení R"), Ohms(systemOhm)},
        {Tr("FigureRows", "Střed pásma"),
         Kilohertz(f.centreOffsetHz ? std::optional(fsHz + *f.centreOffsetHz) : std::nullopt)},
        {Tr("FigureRows", "Šířka pásma -3 dB"), Kilohertz(f.bandwidth3Hz)},
        {Tr("FigureRows", "Šířka pásma -6 dB"), Kilohertz(f.bandwidth6Hz)},
        {Tr("FigureRows", "Zvlnění v propustném pásmu"), Decibels(f.rippleDb)},
        {Tr("FigureRows", "Vložný útlum"), Decibels(f.insertionLossDb)},
    };
}

FigureRows PassbandFigureRows(const std::optional<circuit::PassbandFigures>& delay,
                              const std::optional<PassbandMatch>& match)
{
    // Short captions, so the tabs' side column stays narrow; the return
    // loss's has to name its band, or it reads as taken across the -3 dB one.
    return {
        {Tr("FigureRows", "Zpoždění ve středu"), delay ? Milliseconds(delay->centreDelayS) : kNone},
        {Tr("FigureRows", "Největší zpoždění"), delay ? Milliseconds(delay->largestDelayS) : kNone},
        {Tr("FigureRows", "Rozptyl zpoždění"), delay ? Milliseconds(delay->delaySpreadS) : kNone},
        {ReturnLossCaption(match ? std::optional(match->depthDb) : std::nullopt),
         match ? Decibels(match->worstReturnLossDb) : kNone},
    };
}

std::string ReturnLossCaption(std::optional<double> depthDb)
{
    if (!depthDb)
        return Tr("FigureRows", "Nejhorší útlum odrazu v propustném pásmu");
    return Fill(Tr("FigureRows", "Nejhorší útlum odrazu (kde S21 je nejvýše %1 pod vrcholem)"), {Decibels(depthDb)});
}

std::string ResponseTypeLabel(synthesis::ResponseType type) { return synthesis::LabelOf(synthesis::InfoOf(type)); }

}  // namespace rx57::study
