#include "notices.h"

#include <array>
#include <vector>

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
            list += i + 1 == names.size() ? " a " : ", ";
        list += names[i];
    }
    return list;
}

// The verb agrees with the number of names, the adjective also with the
// gender: a capacitor is masculine, an impedance feminine.
struct ValueSentence {
    ProblemKind kind;
    std::string_view subjectOne, subjectMany;
    std::string_view restOne, restMany;
};

constexpr std::array kValueSentences{
    ValueSentence{ProblemKind::CapacitorNegative, "Kondenzátor ", "Kondenzátory ", " vychází záporný.",
                  " vycházejí záporné."},
    ValueSentence{ProblemKind::CapacitorZero, "Kondenzátor ", "Kondenzátory ", " vychází po zaokrouhlení 0 pF.",
                  " vycházejí po zaokrouhlení 0 pF."},
    ValueSentence{ProblemKind::ImpedanceNegative, "Impedance ", "Impedance ", " vychází záporná.",
                  " vycházejí záporné."},
    ValueSentence{ProblemKind::ImpedanceZero, "Impedance ", "Impedance ", " vychází po zaokrouhlení 0 ohm.",
                  " vycházejí po zaokrouhlení 0 ohm."},
};

}  // namespace

std::string_view LikelyCauseText(LikelyCause cause)
{
    switch (cause) {
    case LikelyCause::BandwidthInHz:
        return "Šířka pásma se zadává v kHz, ne v Hz (např. 2.4, ne 2400).";
    case LikelyCause::BandwidthSign:
        return "Šířka pásma je záporná, nejspíš překlep ve znaménku.";
    case LikelyCause::DeltaCSign:
        return "Rozdíl kapacit je naměřený rozdíl 30p - 20p, tedy kladné číslo (např. 10).";
    case LikelyCause::FrequencyOrder:
        return "Frekvence nejsou v očekávaném pořadí (viz předchozí upozornění).";
    case LikelyCause::SeriesNotPositive:
        return "Frekvence sériové rezonance není kladná, nejspíš překlep ve znaménku.";
    case LikelyCause::FrequenciesInHz:
        return "Frekvence se zadávají v kHz, ne v Hz (např. 4432.19, ne 4432190).";
    }
    return {};
}

Notice MissingInputNotice()
{
    return {NoticeKind::MissingInput, "Nejsou vyplněny všechny vstupní hodnoty!"};
}

Notice InvalidInputNotice()
{
    return {NoticeKind::InvalidInput, "Chyba v zadání vstupních hodnot!"};
}

Notice FrequencyOrderNotice(std::string_view captionSeries, std::string_view caption20p,
                            std::string_view caption30p)
{
    const auto expectation = [](std::string_view number, std::string_view caption,
                                std::string_view rank) {
        std::string line(number);
        line += ". Hodnota \"";
        line += caption;
        line += "\" má být ";
        line += rank;
        line += '.';
        return line;
    };
    std::string text = "Upozornění!";
    for (const std::string& line :
         {std::string("Vstupní hodnoty frekvencí pravděpodobně nejsou zadány správně!"),
          std::string(), std::string("Očekávané hodnoty:"),
          expectation("1", captionSeries, "nejnižší"), expectation("2", caption20p, "nejvyšší"),
          expectation("3", caption30p, "střední")}) {
        text += kMessageLineBreak;
        text += line;
    }
    return {NoticeKind::FrequencyOrder, std::move(text)};
}

Notice ImplausibleDesignNotice(const DesignCheck& check)
{
    std::vector<std::string> lines{"Upozornění!", "Vypočtený filtr pravděpodobně nemá smysl!", ""};
    const auto names = [&](ProblemKind kind) {
        std::vector<std::string_view> found;
        for (const DesignProblem& problem : check.problems)
            if (problem.kind == kind)
                found.push_back(QuantityName(problem.quantity));
        return found;
    };
    if (!names(ProblemKind::BandwidthNotPositive).empty())
        lines.emplace_back("Šířka pásma B není kladná.");
    if (!names(ProblemKind::DeltaCNotPositive).empty())
        lines.emplace_back("Rozdíl kapacit měření (30p - 20p) není kladný.");
    for (const ValueSentence& sentence : kValueSentences) {
        const std::vector<std::string_view> found = names(sentence.kind);
        if (found.empty())
            continue;
        const bool one = found.size() == 1;
        lines.push_back(std::string(one ? sentence.subjectOne : sentence.subjectMany) + NameList(found)
                        + std::string(one ? sentence.restOne : sentence.restMany));
    }

    lines.emplace_back();
    if (check.causes.empty()) {
        lines.emplace_back("Zkontrolujte vstupní hodnoty a jejich jednotky (kHz, pF).");
    } else {
        lines.emplace_back(check.causes.size() == 1 ? "Pravděpodobná příčina:" : "Pravděpodobné příčiny:");
        for (LikelyCause cause : check.causes)
            lines.emplace_back(LikelyCauseText(cause));
    }
    return {NoticeKind::ImplausibleDesign, MessageText(lines)};
}

}  // namespace rx57
