// The tables of the "Měření" tab: the figures of the design beside those of
// the measured filter, and the diagnosed parts in the order of their rank.
#pragma once

#include <vector>

#include "calc/alignment/comparison.h"
#include "calc/alignment/diagnosis.h"

class QTableWidget;

namespace rx57::app {

// Rows of the figures, columns "návrh" and "měření".
QTableWidget* NewMeasuredFiguresTable();
// Every cell "—" when there is nothing to compare.
void ShowMeasuredFigures(QTableWidget& table, const alignment::Comparison* comparison);

enum MeasuredFindingColumn { kFindingPart, kFindingQuantity, kFindingDesigned, kFindingEstimated, kFindingChange,
                             kFindingSignificant, kFindingRemedy, kFindingColumns };

QTableWidget* NewFindingsTable();
void ShowFindings(QTableWidget& table, const std::vector<alignment::Finding>& findings);

}  // namespace rx57::app
