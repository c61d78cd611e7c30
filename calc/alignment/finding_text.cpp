#include "diagnosis.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "calc/response/capacitor_choice.h"

namespace rx57::alignment {

namespace finding_text {
namespace {

// Rounded to what a builder reads off a meter: the fit's digits beyond
// that are noise.
std::string Rounded(double value, int significant)
{
    if (value == 0 || !std::isfinite(value))
        return value == 0 ? "0" : "?";
    const double scale = std::pow(10.0, significant - 1 - static_cast<int>(std::floor(std::log10(std::abs(value)))));
    char text[32];
    // Printed with up to 15 digits so that 60000 is not 6e+04.
    std::snprintf(text, sizeof text, "%.15g", std::round(value * scale) / scale);
    return text;
}

std::string SignedPercent(double pct)
{
    return (pct > 0 ? "+" : "") + Rounded(pct, 2) + " %";
}

// A resistance as a file or a design gives it, to four digits: a
// synthesized termination has twelve no one reads.
std::string OhmText(double ohm) { return Rounded(ohm, 4) + " Ω"; }

std::string StandardText(const Finding& f)
{
    std::string text = response::detail::PicofaradText(f.standardPf);
    if (f.secondPf > 0)
        text += " + " + response::detail::PicofaradText(f.secondPf) + " paralelně";
    return text + " (přesně " + Rounded(f.exactPf, 4) + " pF)";
}

std::string Measured(const Finding& f)
{
    switch (f.quantity) {
    case DiagnosedQuantity::CapacitancePf:
        return f.name + ": v zapojení " + Rounded(f.estimated, 4) + " pF místo " + Rounded(f.designed, 4) + " pF (" +
               SignedPercent(f.changePct) + ")";
    case DiagnosedQuantity::FsHz: {
        const double shiftHz = f.estimated - f.designed;
        return f.name + ": rezonance o " + Rounded(std::abs(shiftHz), 3) + " Hz " + (shiftHz < 0 ? "níže" : "výše") +
               ", než má být";
    }
    case DiagnosedQuantity::Q:
        return "Q krystalů: " + Rounded(f.estimated, 3) + " místo " + Rounded(f.designed, 3) + " (" +
               SignedPercent(f.changePct) + ")";
    }
    return f.name;
}

}  // namespace
}  // namespace finding_text

std::string FindingText(const Finding& f)
{
    using namespace finding_text;
    const std::string measured = Measured(f);
    if (!f.significant)
        return measured + "; v mezích přesnosti měření.";
    switch (f.remedy) {
    case Remedy::None:
        return measured + ". Ztráty krystalů se přepojením nenapraví.";
    case Remedy::ReplaceCapacitor:
        return measured + ". Vyměňte za " + StandardText(f) + ".";
    case Remedy::AddSeriesTrim:
        return measured + ". Do série s krystalem zapojte " + StandardText(f) + ".";
    case Remedy::LargerSeriesCapacitor:
        return measured + ". Sériový kondenzátor krystalu zvětšete na " + StandardText(f) + ".";
    case Remedy::SwapCrystal:
        return measured + ". Kondenzátorem v sérii ji snížit nelze: vyměňte krystal za jiný s nižším kmitočtem.";
    }
    return measured + ".";
}

std::optional<std::string> ReferralNotice(const SweepReferral& r)
{
    using finding_text::OhmText;
    const std::string terminations =
        r.onePort ? OhmText(r.sourceOhm) : OhmText(r.sourceOhm) + " / " + OhmText(r.loadOhm);
    switch (r.referral) {
    case Referral::AsDesigned:
        return std::nullopt;
    case Referral::Renormalised:
        if (r.onePort)
            return "Odraz vztažený k " + OhmText(r.fileOhm) + " byl přepočten na zakončovací odpor vstupu návrhu (" +
                   terminations + ").";
        return "Měření vztažené k " + OhmText(r.fileOhm) + " bylo přepočteno na zakončovací odpory návrhu (" +
               terminations + ").";
    case Referral::NotConvertible:
        return "Referenční odpor souboru (" + OhmText(r.fileOhm) + ") se liší od zakončovacích odporů návrhu (" +
               terminations +
               ") a soubor neobsahuje S12 a S22, takže měření na ně nelze přepočítat. Křivky a údaje měření proto "
               "nejsou s návrhem srovnatelné: měřte přes přizpůsobení k zakončovacím odporům, nebo uložte všechny "
               "čtyři S-parametry.";
    }
    return std::nullopt;
}

std::vector<std::string> DiagnosisNotices(const DiagnosisResult& result)
{
    std::vector<std::string> notices;
    if (!result.usedS11)
        notices.push_back("Měření nemá odraz S11: z přenosu S21 samotného nelze součástky spolehlivě rozlišit "
                          "(souměrný filtr vypadá stejně jako jeho zrcadlový obraz). Změřte i S11.");
    if (std::optional<std::string> referral = ReferralNotice(result.referral))
        notices.push_back(std::move(*referral));
    return notices;
}

}  // namespace rx57::alignment
