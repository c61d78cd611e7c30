/*
 * Turns the results of a diagnosis into sentences for the user. For a finding, Measured words what
 * was read from the sweep, and FindingText sets that clause into a sentence chosen first by
 * significance and then by remedy. ReferralNotice words how the sweep was referred to the design's
 * terminations, and DiagnosisNotices joins it to the warning about missing S11. Numbers that come
 * from the fit or the terminations pass through Rounded, so the texts show a few digits while the
 * stored values keep their precision.
 */
#include "diagnosis.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "calc/response/capacitor_choice.h"
#include "calc/texts.h"

namespace rx57::alignment {

namespace finding_text {
namespace {

// Rounded to what a builder reads off a meter: the fit's digits beyond
// that are noise.
std::string Rounded(double value, int significant)
{
    // Zero has no finite logarithm and would break the scale below; infinities and NaN are shown
    // as a question mark.
    if (value == 0 || !std::isfinite(value))
        return value == 0 ? "0" : "?";
    // Moves the wanted digits in front of the decimal point for rounding. For 123.456 to four
    // digits the exponent is 4 - 1 - 2 = 1, so 1234.56 rounds to 1235 and gives 123.5. For 0.0123
    // to two digits it is 2 - 1 + 2 = 3, which gives 0.012.
    const double scale = std::pow(10.0, significant - 1 - static_cast<int>(std::floor(std::log10(std::abs(value)))));
    char text[32];
    // Printed with up to 15 digits so that 60000 is not 6e+04.
    std::snprintf(text, sizeof text, "%.15g", std::round(value * scale) / scale);
    return text;
}

// A minus comes with the number itself, so just the plus is added: 3.456 becomes "+3.5 %", and
// zero has no sign.
std::string SignedPercent(double pct)
{
    return (pct > 0 ? "+" : "") + Rounded(pct, 2) + " %";
}

// A resistance as a file or a design gives it, to four digits: a
// synthesized termination has twelve no one reads.
std::string OhmText(double ohm) { return Rounded(ohm, 4) + " Ω"; }

std::string StandardText(const Finding& f)
{
    const std::string first = response::detail::PicofaradText(f.standardPf);
    const std::string exact = Rounded(f.exactPf, 4);
    // A second capacitor above zero means a parallel pair; the exact value shown is then the one
    // the pair together stands in for.
    if (f.secondPf > 0)
        return Fill(Tr("Diagnosis", "%1 + %2 paralelně (přesně %3 pF)"),
                    {first, response::detail::PicofaradText(f.secondPf), exact});
    return Fill(Tr("Diagnosis", "%1 (přesně %2 pF)"), {first, exact});
}

std::string Measured(const Finding& f)
{
    switch (f.quantity) {
    case DiagnosedQuantity::CapacitancePf:
        // The percentage was worked out from the unrounded values, so it can differ slightly from
        // what the two printed capacitances give.
        return Fill(Tr("Diagnosis", "%1: v zapojení %2 pF místo %3 pF (%4)"),
                    {f.name, Rounded(f.estimated, 4), Rounded(f.designed, 4), SignedPercent(f.changePct)});
    case DiagnosedQuantity::FsHz: {
        // The shift is shown instead of the two frequencies, since rounding those would hide it:
        // 4433123 against 4433000 Hz agree to four digits, yet differ by 123 Hz.
        const double shiftHz = f.estimated - f.designed;
        const std::string shift = Rounded(std::abs(shiftHz), 3);
        // The wording carries the direction, which is why the number was made absolute.
        if (shiftHz < 0)
            return Fill(Tr("Diagnosis", "%1: rezonance o %2 Hz níže, než má být"), {f.name, shift});
        return Fill(Tr("Diagnosis", "%1: rezonance o %2 Hz výše, než má být"), {f.name, shift});
    }
    case DiagnosedQuantity::Q:
        return Fill(Tr("Diagnosis", "Q krystalů: %1 místo %2 (%3)"),
                    {Rounded(f.estimated, 3), Rounded(f.designed, 3), SignedPercent(f.changePct)});
    }
    return f.name;
}

}  // namespace
}  // namespace finding_text

// %1 in each is what was measured, a sentence of its own without its stop.
std::string FindingText(const Finding& f)
{
    using namespace finding_text;
    const std::string measured = Measured(f);
    // Tested before the remedy, because an insignificant finding also has Remedy::None and would
    // otherwise be described as crystal losses.
    if (!f.significant)
        return Fill(Tr("Diagnosis", "%1; v mezích přesnosti měření."), {measured});
    switch (f.remedy) {
    case Remedy::None:
        return Fill(Tr("Diagnosis", "%1. Ztráty krystalů se přepojením nenapraví."), {measured});
    case Remedy::ReplaceCapacitor:
        return Fill(Tr("Diagnosis", "%1. Vyměňte za %2."), {measured, StandardText(f)});
    case Remedy::AddSeriesTrim:
        return Fill(Tr("Diagnosis", "%1. Do série s krystalem zapojte %2."), {measured, StandardText(f)});
    case Remedy::LargerSeriesCapacitor:
        return Fill(Tr("Diagnosis", "%1. Sériový kondenzátor krystalu zvětšete na %2."), {measured, StandardText(f)});
    case Remedy::SwapCrystal:
        return Fill(Tr("Diagnosis",
                       "%1. Kondenzátorem v sérii ji snížit nelze: vyměňte krystal za jiný s nižším kmitočtem."),
                    {measured});
    }
    return measured + ".";
}

std::optional<std::string> ReferralNotice(const SweepReferral& r)
{
    using finding_text::OhmText;
    // A one-port sweep concerns the input alone, so the load resistance is left out.
    const std::string terminations =
        r.onePort ? OhmText(r.sourceOhm) : OhmText(r.sourceOhm) + " / " + OhmText(r.loadOhm);
    switch (r.referral) {
    // Nothing was converted, so there is nothing to tell the user.
    case Referral::AsDesigned:
        return std::nullopt;
    case Referral::Renormalised:
        if (r.onePort)
            return Fill(Tr("Diagnosis",
                           "Odraz vztažený k %1 byl přepočten na zakončovací odpor vstupu návrhu (%2)."),
                        {OhmText(r.fileOhm), terminations});
        return Fill(Tr("Diagnosis", "Měření vztažené k %1 bylo přepočteno na zakončovací odpory návrhu (%2)."),
                    {OhmText(r.fileOhm), terminations});
    case Referral::NotConvertible:
        return Fill(Tr("Diagnosis",
                       "Referenční odpor souboru (%1) se liší od zakončovacích odporů návrhu (%2) a soubor "
                       "neobsahuje S12 a S22, takže měření na ně nelze přepočítat. Křivky a údaje měření proto "
                       "nejsou s návrhem srovnatelné: měřte přes přizpůsobení k zakončovacím odporům, nebo uložte "
                       "všechny čtyři S-parametry."),
                    {OhmText(r.fileOhm), terminations});
    }
    return std::nullopt;
}

std::vector<std::string> DiagnosisNotices(const DiagnosisResult& result)
{
    // Both notices can apply at once, the one on S11 coming first. The list is empty when S11 was
    // used and the sweep needed no referral.
    std::vector<std::string> notices;
    if (!result.usedS11)
        notices.push_back(Tr("Diagnosis", "Měření nemá odraz S11: z přenosu S21 samotného nelze součástky "
                                          "spolehlivě rozlišit (souměrný filtr vypadá stejně jako jeho zrcadlový "
                                          "obraz). Změřte i S11."));
    if (std::optional<std::string> referral = ReferralNotice(result.referral))
        notices.push_back(std::move(*referral));
    return notices;
}

}  // namespace rx57::alignment
