#include "crystal_fit.h"

namespace rx57::vna {

namespace crystal_fit_text {
namespace {

// The texts name these limits.
static_assert(kCrystalFitLeastPoints == 10);
static_assert(kPoorMatchDb == 0.5);
static_assert(kC0RelativeError == 0.1);

std::string PointCount(std::size_t n)
{
    const char* noun = n == 1 ? " bod" : (n >= 2 && n <= 4) ? " body" : " bodů";
    return std::to_string(n) + noun;
}

}  // namespace
}  // namespace crystal_fit_text

std::string CrystalFitErrorText(const CrystalFitError& e)
{
    using namespace crystal_fit_text;
    switch (e.problem) {
    case CrystalFitProblem::BadFixtureResistance:
        return "Odpor přípravku musí být kladné číslo (obvykle 50 Ω, s útlumovým článkem nebo "
               "transformátorem 12,5 Ω).";
    case CrystalFitProblem::TooFewPoints:
        return "Měření má jen " + PointCount(e.points) +
               "; k proložení náhradního obvodu krystalu je potřeba alespoň 10 bodů.";
    case CrystalFitProblem::NoS21:
        return "Měření neobsahuje přenos S21 (jen odraz S11). Krystal se měří v sériovém přípravku "
               "mezi branou 1 a 2.";
    case CrystalFitProblem::BadPoint:
        return "Bod " + std::to_string(e.point) + " měření má neplatný kmitočet nebo S21: kmitočty musí "
               "být kladné a od bodu k bodu stoupat.";
    case CrystalFitProblem::NoResonance:
        return "V měření není vidět sériová rezonance krystalu: S21 nemá vrchol silnější než -40 dB, "
               "od kterého by křivka aspoň na jedné straně klesla o 3 dB. Zkontrolujte střed a šířku "
               "rozmítání.";
    case CrystalFitProblem::FitFailed:
        return "Náhradní obvod krystalu se nepodařilo proložit: výpočet nedal konečná čísla.";
    }
    return {};
}

std::string CrystalFitWarningText(CrystalFitWarning warning)
{
    switch (warning) {
    case CrystalFitWarning::CoarseStep:
        return "Krok kmitočtu je hrubý: přesahuje dvacetinu šířky rezonance v přípravku. Zužte "
               "rozmítání nebo zvyšte počet bodů.";
    case CrystalFitWarning::ResonanceAtEdge:
        return "Rezonance leží na okraji rozmítání nebo příliš blízko něj. Posuňte střed rozmítání "
               "na rezonanci.";
    case CrystalFitWarning::PoorMatch:
        return "Proložená křivka se od změřené liší o více než 0,5 dB (efektivní hodnota): měření "
               "nejspíš neodpovídá krystalu v sériovém přípravku se zadaným odporem.";
    case CrystalFitWarning::C0Undetermined:
        return "Paralelní kapacitu C0 nelze z tohoto měření určit s chybou pod 10 %; rozmítání "
               "nesahá k paralelní rezonanci fp. Pro C0 rozšiřte rozmítání za fp.";
    }
    return {};
}

}  // namespace rx57::vna
