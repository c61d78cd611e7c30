#include "sheet_content.h"

#include "calc/circuit/unit_scale.h"
#include "calc/crystal_data.h"
#include "calc/texts.h"
#include "calc/units.h"
#include "figure_text.h"

namespace rx57::study {

FigureRows CrystalLines(double fsHz, double lmH, double c0Pf, double q)
{
    FigureRows lines{
        {"fs", Decimal(KhzOfHz(fsHz), 3) + " kHz"},
        {"Lm", Significant6(lmH) + " H"},
    };
    const std::optional<CrystalData> crystal = DeriveCrystalData(fsHz, lmH, c0Pf, q);
    if (crystal) {
        lines.emplace_back("Cm", Decimal(crystal->cmF * 1e15, 4) + " fF");
        lines.emplace_back("Rm", Decimal(crystal->rmOhm, 2) + " Ω");
    }
    lines.emplace_back("Q", Decimal(q, 0));
    lines.emplace_back("C0", Decimal(c0Pf, 2) + " pF");
    if (crystal && crystal->fpHz)
        lines.emplace_back(Tr("SheetContent", "fp (paralelní rez.)"), Decimal(KhzOfHz(*crystal->fpHz), 3) + " kHz");
    return lines;
}

FigureRows MatchingLines(const circuit::Circuit& matched, double systemOhm, circuit::MatchingForm form)
{
    FigureRows lines{{Tr("SheetContent", "Přizpůsobení na"), Decimal(systemOhm, 0) + " Ω"},
                     {Tr("SheetContent", "Články"), form == circuit::MatchingForm::LowPass
                                                        ? Tr("SheetContent", "dolní propust (L v sérii, C paralelně)")
                                                        : Tr("SheetContent", "horní propust (C v sérii, L paralelně)")}};
    for (const circuit::Element& e : matched.elements) {
        const bool inductor = e.kind == circuit::ElementKind::SeriesL || e.kind == circuit::ElementKind::ShuntL;
        const bool section = e.name.rfind("LM", 0) == 0 || e.name.rfind("CM", 0) == 0;
        if (!section)
            continue;
        lines.emplace_back(e.name, inductor ? Decimal(circuit::UhFromHenries(e.value), 3) + " µH"
                                           : Decimal(circuit::PfFromFarads(e.value), 1) + " pF");
    }
    return lines;
}

}  // namespace rx57::study
