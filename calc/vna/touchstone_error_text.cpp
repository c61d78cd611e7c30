#include <string>

#include "touchstone.h"

namespace rx57::vna {

namespace {

// "1 bod", "3 body", "7 bodů".
std::string CzechCount(std::size_t n, const char* one, const char* twoToFour, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : n >= 2 && n <= 4 ? twoToFour : many);
}

std::string Quoted(const std::string& text) { return "„" + text + "“"; }

std::string UpperCase(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

std::string TouchstoneErrorText(const TouchstoneError& e)
{
    const std::string where = e.line > 0 ? "Řádek " + std::to_string(e.line) + ": " : std::string();
    const std::string text = Quoted(e.text);
    switch (e.problem) {
    case TouchstoneProblem::Empty:
        return "Soubor je prázdný.";
    case TouchstoneProblem::NoData:
        return "V souboru nejsou žádná data: chybí řádky s kmitočtem a S-parametry.";
    case TouchstoneProblem::TooFewPoints:
        return "Soubor má jen " + CzechCount(e.found, "bod", "body", "bodů") +
               "; k proložení krystalu je potřeba aspoň " + std::to_string(e.expected) + ".";
    case TouchstoneProblem::UnknownPortCount:
        return "Z přípony jména souboru nelze poznat, kolik bran měřený obvod má: soubor Touchstone verze 1 "
               "musí mít příponu .s1p nebo .s2p.";
    case TouchstoneProblem::TooManyPorts:
        if (e.line == 0)
            return "Soubor má podle přípony jména více než dvě brány; program čte jen jednobrany a dvojbrany "
                   "(.s1p, .s2p).";
        return where + "soubor popisuje obvod s více než dvěma branami (" + e.text +
               "); program čte jen jednobrany a dvojbrany.";
    case TouchstoneProblem::UnknownOption:
        return where + "neznámá položka " + text +
               " v řádku voleb. Ten má tvar # <Hz|kHz|MHz|GHz> <S|Y|Z|G|H> <DB|MA|RI> R <odpor>.";
    case TouchstoneProblem::RepeatedOption:
        return where + "položka " + text +
               " v řádku voleb opakuje údaj, který už řádek má (jednotku, druh parametrů, formát nebo odpor).";
    case TouchstoneProblem::BadReference:
        if (e.text.empty())
            return where + "za R v řádku voleb chybí referenční odpor.";
        return where + "referenční odpor " + text + " musí být kladné číslo.";
    case TouchstoneProblem::NotSParameters:
        return where + "soubor obsahuje parametry " + UpperCase(e.text) + "; program čte jen S-parametry.";
    case TouchstoneProblem::UnknownKeyword:
        return where + "neznámé klíčové slovo " + text + ".";
    case TouchstoneProblem::UnsupportedVersion:
        return where + "verzi " + text + " souboru Touchstone program nečte; čte verze 1, 2.0 a 2.1.";
    case TouchstoneProblem::BadKeywordValue:
        return where + "neplatná hodnota v " + text + ".";
    case TouchstoneProblem::MissingKeyword:
        return where + "před [Network Data] chybí klíčové slovo " + e.text + ".";
    case TouchstoneProblem::Misplaced:
        return where + text + " nemůže stát na tomto místě souboru.";
    case TouchstoneProblem::MixedMode:
        return where + "soubor obsahuje smíšené (diferenciální a souhlasné) parametry; program čte jen obyčejné "
                       "S-parametry.";
    case TouchstoneProblem::ReferenceCount:
        return where + "[Reference] udává " +
               CzechCount(e.found, "referenční odpor", "referenční odpory", "referenčních odporů") +
               ", obvod má ale " + CzechCount(e.expected, "bránu", "brány", "bran") + ".";
    case TouchstoneProblem::ReferencesDiffer:
        return where + "brány mají různé referenční odpory (" + text +
               "); program čte jen soubory s jedním odporem pro všechny brány.";
    case TouchstoneProblem::NotANumber:
        return where + text + " není číslo.";
    case TouchstoneProblem::NumberOutOfRange:
        return where + "číslo " + text + " je mimo rozsah, který program čte.";
    case TouchstoneProblem::WrongValueCount: {
        const std::string count =
            CzechCount(e.found, "číslo", "čísla", "čísel") + " místo " + std::to_string(e.expected);
        if (e.lastLine == 0)
            return where + "bod má " + count + ".";
        return where + "bod, který zde začíná, má do konce řádku " + std::to_string(e.lastLine) + " celkem " + count +
               ".";
    }
    case TouchstoneProblem::FrequencyNotPositive:
        return where + "kmitočet " + text + " musí být větší než nula.";
    case TouchstoneProblem::FrequencyNotIncreasing:
        return where + "kmitočet " + text + " není vyšší než kmitočet předchozího bodu; kmitočty musí stoupat.";
    case TouchstoneProblem::FrequencyCountMismatch:
        return where + "[Number of Frequencies] udává " + CzechCount(e.expected, "kmitočet", "kmitočty", "kmitočtů") +
               ", data mají ale " + CzechCount(e.found, "bod", "body", "bodů") + ".";
    }
    return where + "soubor nelze přečíst.";
}

}  // namespace rx57::vna
