#include "figure_rows.h"

#include "calc/synthesis/response_types.h"
#include "figure_text.h"

namespace rx57::study {

namespace {

const std::string kNone(kNoFigure);

}  // namespace

FigureRows TableDesignFigures(const response::Figures& f, double terminationOhm)
{
    return {
        {"Střed (odchylka od fs)", Kilohertz(f.centreOffsetHz)},
        {"Šířka pásma -3 dB", Kilohertz(f.bandwidth3Hz)},
        {"Šířka pásma -6 dB", Kilohertz(f.bandwidth6Hz)},
        {"Šířka pásma -60 dB", Kilohertz(f.bandwidth60Hz)},
        {"Činitel tvaru (-60/-6 dB)", f.shapeFactor ? Decimal(*f.shapeFactor, 2) : kNone},
        {"Vložný útlum", Decibels(f.insertionLossDb)},
        {"Zvlnění v propustném pásmu", Decibels(f.rippleDb)},
        {"Zakončení", Ohms(terminationOhm)},
    };
}

FigureRows SynthesisFigures(const synthesis::SynthesizedFilter& filter)
{
    const synthesis::Achieved& achieved = filter.achieved;
    const std::string terminations = filter.EqualTerminations()
        ? Ohms(filter.terminationOhm)
        : "vstup " + Ohms(filter.terminationOhm) + ", výstup " + Ohms(filter.loadOhm);
    return {
        {"Zakončení R", terminations},
        {"Střed pásma", Kilohertz(achieved.centreHz)},
        {"Šířka pásma -3 dB", Kilohertz(achieved.bandwidth3Hz)},
        {"Šířka pásma -6 dB", Kilohertz(achieved.bandwidth6Hz)},
        {"Zvlnění v propustném pásmu", Decibels(achieved.rippleDb)},
        {"Vložný útlum", Decibels(achieved.insertionLossDb)},
    };
}

FigureRows MatchedSynthesisFigures(const response::Figures& f, double fsHz, double systemOhm)
{
    return {
        {"Zakončení R", Ohms(systemOhm)},
        {"Střed pásma", Kilohertz(f.centreOffsetHz ? std::optional(fsHz + *f.centreOffsetHz) : std::nullopt)},
        {"Šířka pásma -3 dB", Kilohertz(f.bandwidth3Hz)},
        {"Šířka pásma -6 dB", Kilohertz(f.bandwidth6Hz)},
        {"Zvlnění v propustném pásmu", Decibels(f.rippleDb)},
        {"Vložný útlum", Decibels(f.insertionLossDb)},
    };
}

FigureRows PassbandFigureRows(const std::optional<circuit::PassbandFigures>& delay,
                              const std::optional<PassbandMatch>& match)
{
    // Short captions, so the tabs' side column stays narrow; the return
    // loss's has to name its band, or it reads as taken across the -3 dB one.
    return {
        {"Zpoždění ve středu", delay ? Milliseconds(delay->centreDelayS) : kNone},
        {"Největší zpoždění", delay ? Milliseconds(delay->largestDelayS) : kNone},
        {"Rozptyl zpoždění", delay ? Milliseconds(delay->delaySpreadS) : kNone},
        {ReturnLossCaption(match ? std::optional(match->depthDb) : std::nullopt),
         match ? Decibels(match->worstReturnLossDb) : kNone},
    };
}

std::string ReturnLossCaption(std::optional<double> depthDb)
{
    if (!depthDb)
        return "Nejhorší útlum odrazu v propustném pásmu";
    return "Nejhorší útlum odrazu (kde S21 je nejvýše " + Decibels(depthDb) + " pod vrcholem)";
}

std::string ResponseTypeLabel(synthesis::ResponseType type) { return std::string(synthesis::InfoOf(type).label); }

}  // namespace rx57::study
