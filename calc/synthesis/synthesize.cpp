#include <cmath>
#include <charconv>
#include <string>

#include "refine.h"
#include "calc/texts.h"
#include "calc/units.h"
#include "synthesis.h"
#include "widest.h"

namespace rx57::synthesis {

namespace {

bool Finite(double value) { return std::isfinite(value); }

// A number in a sentence, with "." as every window and the report write it;
// to_chars, since printf would follow the user's locale.
std::string Fixed(double value, int decimals)
{
    char text[400];  // room for the largest double written out in full
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(text, end) : std::string();
}

// Past this the filter is no use however well shaped: the crystals are too
// lossy for so narrow a passband.
constexpr double kMostLossDb = 20;

std::string InputProblem(const SynthesisInputs& in)
{
    if (!(in.fsHz > 0) || !Finite(in.fsHz))
        return Tr("Synthesize", "Kmitočet sériové rezonance krystalu musí být kladný.");
    if (!(in.lmH > 0) || !Finite(in.lmH))
        return Tr("Synthesize",
                  "Dynamická indukčnost krystalu Lm musí být kladná (zkontrolujte pořadí zadaných kmitočtů).");
    if (!(in.c0Pf >= 0) || !Finite(in.c0Pf))
        return Tr("Synthesize", "Kapacita držáku C0 nesmí být záporná.");
    if (!(in.q > 0) || !Finite(in.q))
        return Tr("Synthesize", "Činitel jakosti krystalu Q musí být kladný.");
    if (in.crystals < kFewestCrystals || in.crystals > kMostCrystals)
        return Tr("Synthesize", "Počet krystalů musí být 2 až 20.");
    if (in.type == ResponseType::Chebyshev && !(in.rippleDb >= kLeastRippleDb && in.rippleDb <= kMostRippleDb))
        return Tr("Synthesize", "Zvlnění musí být 0.01 až 3 dB.");
    if (in.edgeDb != 3 && in.edgeDb != 6)
        return Tr("Synthesize", "Šířka pásma se měří při -3 nebo -6 dB.");
    if (!(in.bandwidthHz > 0) || !Finite(in.bandwidthHz))
        return Tr("Synthesize", "Šířka pásma musí být kladná.");
    if (in.bandwidthHz >= in.fsHz / 10)
        return Tr("Synthesize", "Šířka pásma je na krystalový filtr příliš velká (zadává se v kHz).");
    return {};
}

// Why a type has no ladder of the size asked for.
std::string NoLadderOfThisSize(ResponseType type)
{
    switch (type) {
    case ResponseType::Tables:
        return Tr("Synthesize", "Tabulky RX57 mají filtry o 2, 3, 4, 5, 6, 7, 8 a 10 krystalech.");
    case ResponseType::Qer:
        return Tr("Synthesize", "QER má žebříček o 3 až 10 krystalech: se dvěma nemá vnitřní kondenzátory, od 11 by "
                                "na kraji pásma zůstal výběžek za poklesem hlubším než 3 dB.");
    case ResponseType::LinearPhase05:
        // |S21| of that phase would exceed 1 somewhere: no passive ladder has it.
        return Tr("Synthesize", "Lineární fáze 0.5° nemá žebříček se sudým počtem krystalů od 12 výše; zvolte lichý "
                                "počet nebo lineární fázi 0.05°.");
    default:
        return Tr("Synthesize", "Tento typ nemá žebříček o zadaném počtu krystalů.");
    }
}

circuit::Circuit CircuitOf(const DesignPoint& point, bool equalEnds)
{
    // Equal terminations are both R, as in the tables; unequal ones (Bessel)
    // are told apart.
    circuit::Circuit result = point.ladder;
    if (equalEnds)
        result.elements.front().name = result.elements.back().name = "R";
    return result;
}

SynthesizedFilter FilterOf(const DesignPoint& point, const SynthesisInputs& in)
{
    SynthesizedFilter filter;
    filter.terminationOhm = point.values.sourceOhm;
    filter.loadOhm = point.values.loadOhm;
    filter.circuit = CircuitOf(point, filter.EqualTerminations());
    filter.meshHz = point.values.meshHz;
    const Measured& m = point.measured;
    filter.achieved = {m.Bandwidth3Hz(), m.Bandwidth6Hz(), m.rippleDb, m.lossDb, in.fsHz + m.CentreOffsetHz()};
    return filter;
}

}  // namespace

std::optional<SynthesizedFilter> SynthesizeFilter(const SynthesisInputs& inputs)
{
    if (!InputProblem(inputs).empty())
        return std::nullopt;
    const std::optional<DesignSpace> space = DesignSpace::For(inputs);
    if (!space)
        return std::nullopt;
    const std::optional<Refined> refined = Refine(*space);
    if (!refined)
        return std::nullopt;
    return FilterOf(refined->point, inputs);
}

SynthesisOutcome Synthesize(const SynthesisInputs& inputs)
{
    SynthesisOutcome outcome;
    if (const std::string problem = InputProblem(inputs); !problem.empty()) {
        outcome.problem = SynthesisProblem::BadInput;
        outcome.message = problem;
        return outcome;
    }
    if (!DesignSpace::For(inputs)) {
        outcome.problem = SynthesisProblem::BadInput;
        outcome.message = NoLadderOfThisSize(inputs.type);
        return outcome;
    }
    outcome.filter = SynthesizeFilter(inputs);
    if (outcome.filter && outcome.filter->achieved.insertionLossDb > kMostLossDb) {
        outcome.problem = SynthesisProblem::NotReached;
        outcome.message = Fill(Tr("Synthesize", "Filtr by měl vložný útlum %1 dB: krystaly s tímto Q jsou pro tak "
                                                "úzké pásmo příliš ztrátové (zvyšte Q nebo šířku pásma, nebo použijte "
                                                "méně krystalů)."),
                               {Fixed(outcome.filter->achieved.insertionLossDb, 1)});
        outcome.filter.reset();
        return outcome;
    }
    if (outcome.filter)
        return outcome;
    outcome.widestHz = WidestBandwidthHz(inputs);
    if (!outcome.widestHz) {
        outcome.problem = SynthesisProblem::NotReached;
        outcome.message = Tr("Synthesize", "Filtr se nepodařilo navrhnout ani pro užší pásmo: krystaly jsou pro něj "
                                           "příliš ztrátové (malé Q), nebo zkontrolujte Lm a C0 krystalu.");
        return outcome;
    }
    outcome.problem = SynthesisProblem::TooWide;
    outcome.message = Fill(Tr("Synthesize", "Takový filtr s tímto krystalem nelze postavit: šířka pásma je pro poměr "
                                            "C0 k dynamické kapacitě krystalu příliš velká. Nejširší pásmo, které lze "
                                            "navrhnout při -%1 dB, je %2 kHz."),
                           {std::to_string(inputs.edgeDb), Fixed(KhzOfHz(*outcome.widestHz), 3)});
    return outcome;
}

}  // namespace rx57::synthesis
