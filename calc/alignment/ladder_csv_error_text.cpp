#include "ladder_csv_read.h"

namespace rx57::alignment {

namespace ladder_csv_error_text {
namespace {

constexpr std::string_view kColumnNames[] = {"element", "name", "c_pf", "l_uh", "r_ohm",
                                             "fs_hz",   "lm_h", "c0_pf", "rm_ohm"};

std::string Where(const LadderCsvError& e)
{
    if (e.line == 0)
        return {};
    std::string where = "Řádek " + std::to_string(e.line);
    if (e.column > 0 && e.column <= std::size(kColumnNames))
        where += ", sloupec " + std::to_string(e.column) + " (" + std::string(kColumnNames[e.column - 1]) + ")";
    return where + ": ";
}

}  // namespace
}  // namespace ladder_csv_error_text

std::string LadderCsvErrorText(const LadderCsvError& e)
{
    const std::string where = ladder_csv_error_text::Where(e);
    const std::string value = "„" + e.text + "“";
    switch (e.problem) {
    case LadderCsvProblem::Empty:
        return "Soubor je prázdný: chybí záhlaví příčkového filtru.";
    case LadderCsvProblem::BadHeader:
        return where + "záhlaví " + value + " není záhlaví příčkového filtru (" +
               std::string(ladder_csv_error_text::kColumnNames[0]) + ",name,c_pf,…).";
    case LadderCsvProblem::UnknownElement:
        return where + "neznámý prvek " + value +
               ". Prvky mohou být termination, series_c, shunt_c, crystal, series_l, shunt_l.";
    case LadderCsvProblem::MissingCells:
        return where + std::to_string(e.found) + " hodnot místo " + std::to_string(e.expected) + ".";
    case LadderCsvProblem::ExtraCells:
        return where + "více hodnot (" + std::to_string(e.found) + ") než má záhlaví (" +
               std::to_string(e.expected) + ").";
    case LadderCsvProblem::UnclosedQuote:
        return where + "chybné nebo neuzavřené uvozovky.";
    case LadderCsvProblem::MissingValue:
        return where + "chybí hodnota, kterou tento prvek potřebuje.";
    case LadderCsvProblem::NotApplicable:
        return where + "hodnota " + value + " k tomuto prvku nepatří; buňka má být prázdná.";
    case LadderCsvProblem::NotANumber:
        return where + value + " není číslo.";
    case LadderCsvProblem::OutOfRange:
        return where + "hodnota " + value + " je mimo rozsah čísel, se kterými program počítá.";
    case LadderCsvProblem::NotPositive:
        return where + "hodnota " + value + " musí být větší než nula.";
    case LadderCsvProblem::Negative:
        return where + "hodnota " + value + " nesmí být záporná.";
    case LadderCsvProblem::NoTerminations:
        return where + "filtr musí začínat i končit zakončovacím odporem (termination).";
    }
    return where;
}

}  // namespace rx57::alignment
