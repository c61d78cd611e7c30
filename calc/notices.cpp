#include "notices.h"

#include <array>
#include <vector>

#include "texts.h"

namespace rx57 {

namespace {

std::string MessageText(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += kMessageLineBreak;
        text += lines[i];
    }
    return text;
}

// "C1", "C1 a C2", "C1, C2 a CG".
std::string NameList(const std::vector<std::string_view>& names)
{
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            list += i + 1 == names.size() ? Tr("Notices", " a ") : std::string(", ");
        list += names[i];
    }
    return list;
}

// The verb agrees with the number of names, the adjective also with the
// gender: a capacitor is masculine, an impedance feminine. %1 is the names.
struct ValueSentence {
    ProblemKind kind;
    const char* one;
    const char* many;
};

constexpr std::array kValueSentences{
    ValueSentence{ProblemKind::CapacitorNegative, RX57_TEXT("Notices", "Kondenzátor %1 vychází záporný."),
                  RX57_TEXT("Notices", "Kondenzátory %1 vycházejí záporné.")},
    ValueSentence{ProblemKind::CapacitorZero, RX57_TEXT("Notices", "Kondenzátor %1 vychází po zaokrouhlení 0 pF."),
                  RX57_TEXT("Notices", "Kondenzátory %1 vycházejí po zaokrouhlení 0 pF.")},
    ValueSentence{ProblemKind::ImpedanceNegative, RX57_TEXT("Notices", "Impedance %1 vychází záporná."),
                  RX57_TEXT("Notices", "Impedance %1 vycházejí záporné.")},
    ValueSentence{ProblemKind::ImpedanceZero, RX57_TEXT("Notices", "Impedance %1 vychází po zaokrouhlení 0 ohm."),
                  RX57_TEXT("Notices", "Impedance %1 vycházejí po zaokrouhlení 0 ohm.")},
};

}  // namespace

std::string LikelyCauseText(LikelyCause cause)
{
    switch (cause) {
    case LikelyCause::BandwidthInHz:
        return Tr("Notices", "Šířka pásma se zadává v kHz, ne v Hz (např. 2.4, ne 2400).");
    case LikelyCause::BandwidthSign:
        return Tr("Notices", "Šířka pásma je záporná, nejspíš překlep ve znaménku.");
    case LikelyCause::DeltaCSign:
        return Tr("Notices", "Rozdíl kapacit je naměřený rozdíl 30p - 20p, tedy kladné číslo (např. 10).");
    case LikelyCause::FrequencyOrder:
        return Tr("Notices", "Frekvence nejsou v očekávaném pořadí (viz předchozí upozornění).");
    case LikelyCause::SeriesNotPositive:
        return Tr("Notices", "Frekvence sériové rezonance není kladná, nejspíš překlep ve znaménku.");
    case LikelyCause::FrequenciesInHz:
        return Tr("Notices", "Frekvence se zadávají v kHz, ne v Hz (např. 4432.19, ne 4432190).");
    }
    return {};
}

Notice MissingInputNotice()
{
    return {NoticeKind::MissingInput, Tr("Notices", "Nejsou vyplněny všechny vstupní hodnoty!")};
}

Notice InvalidInputNotice()
{
    return {NoticeKind::InvalidInput, Tr("Notices", "Chyba v zadání vstupních hodnot!")};
}

Notice FrequencyOrderNotice(std::string_view captionSeries, std::string_view caption20p,
                            std::string_view caption30p)
{
    std::string text = Tr("Notices", "Upozornění!");
    for (const std::string& line :
         {Tr("Notices", "Vstupní hodnoty frekvencí pravděpodobně nejsou zadány správně!"), std::string(),
          Tr("Notices", "Očekávané hodnoty:"),
          Fill(Tr("Notices", "1. Hodnota \"%1\" má být nejnižší."), {captionSeries}),
          Fill(Tr("Notices", "2. Hodnota \"%1\" má být nejvyšší."), {caption20p}),
          Fill(Tr("Notices", "3. Hodnota \"%1\" má být střední."), {caption30p})}) {
        text += kMessageLineBreak;
        text += line;
    }
    return {NoticeKind::FrequencyOrder, std::move(text)};
}

Notice ImplausibleDesignNotice(const DesignCheck& check)
{
    std::vector<std::string> lines{Tr("Notices", "Upozornění!"),
                                   Tr("Notices", "Vypočtený filtr pravděpodobně nemá smysl!"), ""};
    const auto names = [&](ProblemKind kind) {
        std::vector<std::string_view> found;
        for (const DesignProblem& problem : check.problems)
            if (problem.kind == kind)
                found.push_back(QuantityName(problem.quantity));
        return found;
    };
    if (!names(ProblemKind::BandwidthNotPositive).empty())
        lines.push_back(Tr("Notices", "Šířka pásma B není kladná."));
    if (!names(ProblemKind::DeltaCNotPositive).empty())
        lines.push_back(Tr("Notices", "Rozdíl kapacit měření (30p - 20p) není kladný."));
    for (const ValueSentence& sentence : kValueSentences) {
        const std::vector<std::string_view> found = names(sentence.kind);
        if (found.empty())
            continue;
        const bool one = found.size() == 1;
        lines.push_back(Fill(Tr("Notices", one ? sentence.one : sentence.many), {NameList(found)}));
    }

    lines.emplace_back();
    if (check.causes.empty()) {
        lines.push_back(Tr("Notices", "Zkontrolujte vstupní hodnoty a jejich jednotky (kHz, pF)."));
    } else {
        lines.push_back(check.causes.size() == 1 ? Tr("Notices", "Pravděpodobná příčina:")
                                                 : Tr("Notices", "Pravděpodobné příčiny:"));
        for (LikelyCause cause : check.causes)
            lines.emplace_back(LikelyCauseText(cause));
    }
    return {NoticeKind::ImplausibleDesign, MessageText(lines)};
}

}  // namespace rx57
