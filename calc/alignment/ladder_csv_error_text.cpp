#include "ladder_csv_read.h"

#include "calc/texts.h"

namespace rx57::alignment {

namespace ladder_csv_error_text {
namespace {

constexpr std::string_view kColumnNames[] = {"element", "name", "c_pf", "l_uh", "r_ohm",
                                             "fs_hz",   "lm_h", "c0_pf", "rm_ohm"};

std::string Where(const LadderCsvError& e)
{
    if (e.line == 0)
        return {};
    if (e.column > 0 && e.column <= std::size(kColumnNames))
        return Fill(Tr("LadderCsvError", "Řádek %1, sloupec %2 (%3): "),
                    {std::to_string(e.line), std::to_string(e.column), kColumnNames[e.column - 1]});
    return Fill(Tr("LadderCsvError", "Řádek %1: "), {std::to_string(e.line)});
}

}  // namespace
}  // namespace ladder_csv_error_text

// %1 in each is where in the file, "Řádek 3, sloupec 2 (name): ", or
// nothing; the value quoted follows it.
std::string LadderCsvErrorText(const LadderCsvError& e)
{
    const std::string where = ladder_csv_error_text::Where(e);
    const std::string found = std::to_string(e.found), expected = std::to_string(e.expected);
    switch (e.problem) {
    case LadderCsvProblem::Empty:
        return Tr("LadderCsvError", "Soubor je prázdný: chybí záhlaví příčkového filtru.");
    case LadderCsvProblem::BadHeader:
        return Fill(Tr("LadderCsvError", "%1záhlaví „%2“ není záhlaví příčkového filtru (%3,name,c_pf,…)."),
                    {where, e.text, ladder_csv_error_text::kColumnNames[0]});
    case LadderCsvProblem::UnknownElement:
        return Fill(Tr("LadderCsvError", "%1neznámý prvek „%2“. Prvky mohou být termination, series_c, shunt_c, "
                                         "crystal, series_l, shunt_l."),
                    {where, e.text});
    case LadderCsvProblem::MissingCells:
        return Fill(Tr("LadderCsvError", "%1%2 hodnot místo %3."), {where, found, expected});
    case LadderCsvProblem::ExtraCells:
        return Fill(Tr("LadderCsvError", "%1více hodnot (%2) než má záhlaví (%3)."), {where, found, expected});
    case LadderCsvProblem::UnclosedQuote:
        return Fill(Tr("LadderCsvError", "%1chybné nebo neuzavřené uvozovky."), {where});
    case LadderCsvProblem::MissingValue:
        return Fill(Tr("LadderCsvError", "%1chybí hodnota, kterou tento prvek potřebuje."), {where});
    case LadderCsvProblem::NotApplicable:
        return Fill(Tr("LadderCsvError", "%1hodnota „%2“ k tomuto prvku nepatří; buňka má být prázdná."),
                    {where, e.text});
    case LadderCsvProblem::NotANumber:
        return Fill(Tr("LadderCsvError", "%1„%2“ není číslo."), {where, e.text});
    case LadderCsvProblem::OutOfRange:
        return Fill(Tr("LadderCsvError", "%1hodnota „%2“ je mimo rozsah čísel, se kterými program počítá."),
                    {where, e.text});
    case LadderCsvProblem::NotPositive:
        return Fill(Tr("LadderCsvError", "%1hodnota „%2“ musí být větší než nula."), {where, e.text});
    case LadderCsvProblem::Negative:
        return Fill(Tr("LadderCsvError", "%1hodnota „%2“ nesmí být záporná."), {where, e.text});
    case LadderCsvProblem::NoTerminations:
        return Fill(Tr("LadderCsvError", "%1filtr musí začínat i končit zakončovacím odporem (termination)."),
                    {where});
    }
    return where;
}

}  // namespace rx57::alignment
