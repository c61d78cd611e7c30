// A finding as the builder reads it: the part, what it measured, and the
// capacitor to fit, each remedy with its own words.
#include "calc/alignment/diagnosis.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace rx57::finding_text_tests {
namespace {

using alignment::DiagnosedQuantity;
using alignment::Finding;
using alignment::Remedy;

struct Case {
    std::string label;
    Finding finding;
    std::vector<std::string> says;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.label; }

Finding Make(std::string name, DiagnosedQuantity quantity, double designed, double estimated, bool significant,
             Remedy remedy, double exactPf = 0, double standardPf = 0, double secondPf = 0)
{
    Finding f;
    f.name = std::move(name);
    f.quantity = quantity;
    f.designed = designed;
    f.estimated = estimated;
    f.changePct = (estimated - designed) / designed * 100;
    f.significant = significant;
    f.remedy = remedy;
    f.exactPf = exactPf;
    f.standardPf = standardPf;
    f.secondPf = secondPf;
    return f;
}

class DiagnosisText : public testing::TestWithParam<Case> {};

TEST_P(DiagnosisText, NamesThePartAndTheRemedy)
{
    const std::string text = alignment::FindingText(GetParam().finding);
    for (const std::string& words : GetParam().says)
        EXPECT_NE(text.find(words), std::string::npos) << "„" << words << "“ not in: " << text;
}

INSTANTIATE_TEST_SUITE_P(
    Diagnosis, DiagnosisText,
    testing::Values(
        Case{"capacitor_within_the_noise",
             Make("C3", DiagnosedQuantity::CapacitancePf, 60.1, 60.16, false, Remedy::None),
             {"C3: v zapojení 60.16 pF místo 60.1 pF (+0.1 %)", "v mezích přesnosti"}},
        Case{"capacitor_replaced_by_a_pair",
             Make("C2", DiagnosedQuantity::CapacitancePf, 100, 110, true, Remedy::ReplaceCapacitor, 90.91, 82, 8.2),
             {"C2: v zapojení 110 pF místo 100 pF (+10 %)", "Vyměňte za 82 pF + 8.2 pF paralelně (přesně 90.91 pF)"}},
        Case{"mesh_low_gets_a_trim",
             Make("X3", DiagnosedQuantity::FsHz, 8998500, 8998020, true, Remedy::AddSeriesTrim, 164.2, 150, 15),
             {"X3: rezonance o 480 Hz níže", "Do série s krystalem zapojte 150 pF + 15 pF"}},
        Case{"mesh_high_with_a_series_capacitor",
             Make("X10", DiagnosedQuantity::FsHz, 8998500, 8999220, true, Remedy::LargerSeriesCapacitor, 2745, 2700,
                  47),
             {"X10: rezonance o 720 Hz výše", "zvětšete na 2700 pF + 47 pF"}},
        Case{"mesh_high_without_one",
             Make("X5", DiagnosedQuantity::FsHz, 8998500, 8999100, true, Remedy::SwapCrystal),
             {"X5: rezonance o 600 Hz výše", "vyměňte krystal"}},
        Case{"crystals_of_half_the_q", Make("Q", DiagnosedQuantity::Q, 120000, 60000, true, Remedy::None),
             {"Q krystalů: 60000 místo 120000 (-50 %)", "nenapraví"}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.label; });

// What was done to a sweep referred to another resistance, with the
// resistances to four digits and nothing said when nothing was done.
TEST(DiagnosisReferralText, TellsWhatWasDoneWithTheResistances)
{
    using alignment::Referral;
    using alignment::SweepReferral;
    const struct {
        SweepReferral referral;
        std::string says;  // empty: no notice
    } cases[] = {
        {{Referral::AsDesigned, 952, 952, 952, false}, ""},
        {{Referral::Renormalised, 50, 952, 952, false},
         "Měření vztažené k 50 Ω bylo přepočteno na zakončovací odpory návrhu (952 Ω / 952 Ω)."},
        {{Referral::Renormalised, 50, 951.738462, 1237.26, false},
         "Měření vztažené k 50 Ω bylo přepočteno na zakončovací odpory návrhu (951.7 Ω / 1237 Ω)."},
        {{Referral::Renormalised, 12.5, 395, 395, true},
         "Odraz vztažený k 12.5 Ω byl přepočten na zakončovací odpor vstupu návrhu (395 Ω)."},
        {{Referral::NotConvertible, 50, 952, 1200, false},
         "Referenční odpor souboru (50 Ω) se liší od zakončovacích odporů návrhu (952 Ω / 1200 Ω) a soubor "
         "neobsahuje S12 a S22"},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> notice = alignment::ReferralNotice(c.referral);
        if (c.says.empty()) {
            EXPECT_FALSE(notice) << *notice;
            continue;
        }
        ASSERT_TRUE(notice) << c.says;
        EXPECT_EQ(notice->substr(0, c.says.size()), c.says);
    }
    const std::optional<std::string> notConvertible =
        alignment::ReferralNotice({Referral::NotConvertible, 50, 952, 952, false});
    ASSERT_TRUE(notConvertible);
    EXPECT_NE(notConvertible->find("nejsou s návrhem srovnatelné"), std::string::npos) << *notConvertible;
    EXPECT_NE(notConvertible->find("uložte všechny čtyři S-parametry"), std::string::npos) << *notConvertible;
}

}  // namespace
}  // namespace rx57::finding_text_tests
