#include <string>

#include "calc/texts.h"
#include "touchstone.h"

namespace rx57::vna {

namespace {

// "1 bod", "3 body", "7 bodů": each form a text of its own, as a language
// with other plurals picks among them.
std::string CzechCount(std::size_t n, const char* one, const char* twoToFour, const char* many)
{
    return Fill(Tr("TouchstoneError", n == 1 ? one : n >= 2 && n <= 4 ? twoToFour : many), {std::to_string(n)});
}

std::string TouchstonePoints(std::size_t n)
{
    return CzechCount(n, RX57_TEXT("TouchstoneError", "%1 bod"), RX57_TEXT("TouchstoneError", "%1 body"),
                      RX57_TEXT("TouchstoneError", "%1 bodů"));
}

std::string UpperCase(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

// %1 in most is the line, "Řádek 12: ", or nothing for the file as a whole.
std::string TouchstoneErrorText(const TouchstoneError& e)
{
    const std::string where =
        e.line > 0 ? Fill(Tr("TouchstoneError", "Řádek %1: "), {std::to_string(e.line)}) : std::string();
    const std::string expected = std::to_string(e.expected);
    switch (e.problem) {
    case TouchstoneProblem::Empty:
        return Tr("TouchstoneError", "Soubor je prázdný.");
    case TouchstoneProblem::NoData:
        return Tr("TouchstoneError", "V souboru nejsou žádná data: chybí řádky s kmitočtem a S-parametry.");
    case TouchstoneProblem::TooFewPoints:
        return Fill(Tr("TouchstoneError", "Soubor má jen %1; k proložení krystalu je potřeba aspoň %2."),
                    {TouchstonePoints(e.found), expected});
    case TouchstoneProblem::UnknownPortCount:
        return Tr("TouchstoneError",
                  "Z přípony jména souboru nelze poznat, kolik bran měřený obvod má: soubor Touchstone verze 1 "
                  "musí mít příponu .s1p nebo .s2p.");
    case TouchstoneProblem::TooManyPorts:
        if (e.line == 0)
            return Tr("TouchstoneError", "Soubor má podle přípony jména více než dvě brány; program čte jen "
                                         "jednobrany a dvojbrany (.s1p, .s2p).");
        return Fill(Tr("TouchstoneError", "%1soubor popisuje obvod s více než dvěma branami (%2); program čte jen "
                                          "jednobrany a dvojbrany."),
                    {where, e.text});
    case TouchstoneProblem::UnknownOption:
        return Fill(Tr("TouchstoneError", "%1neznámá položka „%2“ v řádku voleb. Ten má tvar "
                                          "# <Hz|kHz|MHz|GHz> <S|Y|Z|G|H> <DB|MA|RI> R <odpor>."),
                    {where, e.text});
    case TouchstoneProblem::RepeatedOption:
        return Fill(Tr("TouchstoneError", "%1položka „%2“ v řádku voleb opakuje údaj, který už řádek má (jednotku, "
                                          "druh parametrů, formát nebo odpor)."),
                    {where, e.text});
    case TouchstoneProblem::BadReference:
        if (e.text.empty())
            return Fill(Tr("TouchstoneError", "%1za R v řádku voleb chybí referenční odpor."), {where});
        return Fill(Tr("TouchstoneError", "%1referenční odpor „%2“ musí být kladné číslo."), {where, e.text});
    case TouchstoneProblem::NotSParameters:
        return Fill(Tr("TouchstoneError", "%1soubor obsahuje parametry %2; program čte jen S-parametry."),
                    {where, UpperCase(e.text)});
    case TouchstoneProblem::UnknownKeyword:
        return Fill(Tr("TouchstoneError", "%1neznámé klíčové slovo „%2“."), {where, e.text});
    case TouchstoneProblem::UnsupportedVersion:
        return Fill(Tr("TouchstoneError", "%1verzi „%2“ souboru Touchstone program nečte; čte verze 1, 2.0 a 2.1."),
                    {where, e.text});
    case TouchstoneProblem::BadKeywordValue:
        return Fill(Tr("TouchstoneError", "%1neplatná hodnota v „%2“."), {where, e.text});
    case TouchstoneProblem::MissingKeyword:
        return Fill(Tr("TouchstoneError", "%1před [Network Data] chybí klíčové slovo %2."), {where, e.text});
    case TouchstoneProblem::Misplaced:
        return Fill(Tr("TouchstoneError", "%1„%2“ nemůže stát na tomto místě souboru."), {where, e.text});
    case TouchstoneProblem::MixedMode:
        return Fill(Tr("TouchstoneError", "%1soubor obsahuje smíšené (diferenciální a souhlasné) parametry; program "
                                          "čte jen obyčejné S-parametry."),
                    {where});
    case TouchstoneProblem::ReferenceCount:
        return Fill(Tr("TouchstoneError", "%1[Reference] udává %2, obvod má ale %3."),
                    {where,
                     CzechCount(e.found, RX57_TEXT("TouchstoneError", "%1 referenční odpor"),
                                RX57_TEXT("TouchstoneError", "%1 referenční odpory"),
                                RX57_TEXT("TouchstoneError", "%1 referenčních odporů")),
                     CzechCount(e.expected, RX57_TEXT("TouchstoneError", "%1 bránu"),
                                RX57_TEXT("TouchstoneError", "%1 brány"), RX57_TEXT("TouchstoneError", "%1 bran"))});
    case TouchstoneProblem::ReferencesDiffer:
        return Fill(Tr("TouchstoneError", "%1brány mají různé referenční odpory („%2“); program čte jen soubory "
                                          "s jedním odporem pro všechny brány."),
                    {where, e.text});
    case TouchstoneProblem::NotANumber:
        return Fill(Tr("TouchstoneError", "%1„%2“ není číslo."), {where, e.text});
    case TouchstoneProblem::NumberOutOfRange:
        return Fill(Tr("TouchstoneError", "%1číslo „%2“ je mimo rozsah, který program čte."), {where, e.text});
    case TouchstoneProblem::WrongValueCount: {
        const std::string count = CzechCount(e.found, RX57_TEXT("TouchstoneError", "%1 číslo"),
                                             RX57_TEXT("TouchstoneError", "%1 čísla"),
                                             RX57_TEXT("TouchstoneError", "%1 čísel"));
        if (e.lastLine == 0)
            return Fill(Tr("TouchstoneError", "%1bod má %2 místo %3."), {where, count, expected});
        return Fill(Tr("TouchstoneError", "%1bod, který zde začíná, má do konce řádku %2 celkem %3 místo %4."),
                    {where, std::to_string(e.lastLine), count, expected});
    }
    case TouchstoneProblem::FrequencyNotPositive:
        return Fill(Tr("TouchstoneError", "%1kmitočet „%2“ musí být větší než nula."), {where, e.text});
    case TouchstoneProblem::FrequencyNotIncreasing:
        return Fill(Tr("TouchstoneError",
                       "%1kmitočet „%2“ není vyšší než kmitočet předchozího bodu; kmitočty musí stoupat."),
                    {where, e.text});
    case TouchstoneProblem::FrequencyCountMismatch:
        return Fill(Tr("TouchstoneError", "%1[Number of Frequencies] udává %2, data mají ale %3."),
                    {where,
                     CzechCount(e.expected, RX57_TEXT("TouchstoneError", "%1 kmitočet"),
                                RX57_TEXT("TouchstoneError", "%1 kmitočty"),
                                RX57_TEXT("TouchstoneError", "%1 kmitočtů")),
                     TouchstonePoints(e.found)});
    }
    return Fill(Tr("TouchstoneError", "%1soubor nelze přečíst."), {where});
}

}  // namespace rx57::vna
