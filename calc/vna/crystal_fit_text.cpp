#include "crystal_fit.h"

#include "calc/texts.h"

namespace rx57::vna {

namespace crystal_fit_text {
namespace {

// The texts name these limits.
static_assert(kCrystalFitLeastPoints == 10);
static_assert(kPoorMatchDb == 0.5);
static_assert(kC0RelativeError == 0.1);

// Each Czech plural a text of its own, as a language with other plurals
// picks among them.
std::string PointCount(std::size_t n)
{
    const char* counted = n == 1                 ? RX57_TEXT("CrystalFit", "%1 bod")
                          : (n >= 2 && n <= 4) ? RX57_TEXT("CrystalFit", "%1 body")
                                               : RX57_TEXT("CrystalFit", "%1 bodů");
    return Fill(Tr("CrystalFit", counted), {std::to_string(n)});
}

}  // namespace
}  // namespace crystal_fit_text

std::string CrystalFitErrorText(const CrystalFitError& e)
{
    using namespace crystal_fit_text;
    switch (e.problem) {
    case CrystalFitProblem::BadFixtureResistance:
        return Tr("CrystalFit", "Odpor přípravku musí být kladné číslo (obvykle 50 Ω, s útlumovým článkem nebo "
                                "transformátorem 12,5 Ω).");
    case CrystalFitProblem::TooFewPoints:
        return Fill(Tr("CrystalFit",
                       "Měření má jen %1; k proložení náhradního obvodu krystalu je potřeba alespoň 10 bodů."),
                    {PointCount(e.points)});
    case CrystalFitProblem::NoS21:
        return Tr("CrystalFit", "Měření neobsahuje přenos S21 (jen odraz S11). Krystal se měří v sériovém přípravku "
                                "mezi branou 1 a 2.");
    case CrystalFitProblem::BadPoint:
        return Fill(Tr("CrystalFit", "Bod %1 měření má neplatný kmitočet nebo S21: kmitočty musí být kladné a od "
                                     "bodu k bodu stoupat."),
                    {std::to_string(e.point)});
    case CrystalFitProblem::NoResonance:
        return Tr("CrystalFit", "V měření není vidět sériová rezonance krystalu: S21 nemá vrchol silnější než -40 dB, "
                                "od kterého by křivka aspoň na jedné straně klesla o 3 dB. Zkontrolujte střed a šířku "
                                "rozmítání.");
    case CrystalFitProblem::FitFailed:
        return Tr("CrystalFit", "Náhradní obvod krystalu se nepodařilo proložit: výpočet nedal konečná čísla.");
    }
    return {};
}

std::string CrystalFitWarningText(CrystalFitWarning warning)
{
    switch (warning) {
    case CrystalFitWarning::CoarseStep:
        return Tr("CrystalFit", "Krok kmitočtu je hrubý: přesahuje dvacetinu šířky rezonance v přípravku. Zužte "
                                "rozmítání nebo zvyšte počet bodů.");
    case CrystalFitWarning::ResonanceAtEdge:
        return Tr("CrystalFit", "Rezonance leží na okraji rozmítání nebo příliš blízko něj. Posuňte střed rozmítání "
                                "na rezonanci.");
    case CrystalFitWarning::PoorMatch:
        return Tr("CrystalFit", "Proložená křivka se od změřené liší o více než 0,5 dB (efektivní hodnota): měření "
                                "nejspíš neodpovídá krystalu v sériovém přípravku se zadaným odporem.");
    case CrystalFitWarning::C0Undetermined:
        return Tr("CrystalFit", "Paralelní kapacitu C0 nelze z tohoto měření určit s chybou pod 10 %; rozmítání "
                                "nesahá k paralelní rezonanci fp. Pro C0 rozšiřte rozmítání za fp.");
    }
    return {};
}

}  // namespace rx57::vna
