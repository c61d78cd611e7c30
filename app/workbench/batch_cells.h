// The batch as the "Krystaly" tab's table shows and edits it: a crystal a
// row, a reading a column. An edited cell or a pasted block is read by the
// same reader as a CSV file, so the table, the clipboard and an imported
// file accept exactly the same values and refuse the same mistakes.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "calc/batch/measured_crystal.h"

namespace rx57::app {

// id, fs, f20, f30, Lm, C0, Rm, Q: the order of the columns of the table,
// of rows pasted without a header, and of the CSV file.
inline constexpr int kBatchColumns = 8;

QString BatchColumnTitle(int column);  // "fs [kHz]"
// The shortest text that reads back as the same number, with "."; empty for
// a value not measured.
QString BatchCellText(const batch::MeasuredCrystal& crystal, int column);

struct CellEdit {
    std::optional<batch::MeasuredCrystal> crystal;  // the row with the new value
    QString refusal;  // otherwise: for the user, naming the row and the column
};

// `row` and `column` 0-based; the refusal counts rows from 1 as the table does.
CellEdit EditBatchCell(const std::vector<batch::MeasuredCrystal>& batch, int row, int column, const QString& text);

struct PastedRows {
    std::vector<batch::MeasuredCrystal> crystals;
    QString refusal;  // with a refusal, no crystals
};

// Rows as a spreadsheet puts them on the clipboard: tab-separated, "," or
// "." decimals, a header naming the columns as the CSV file does or none,
// then the columns in the table's order. They join `batch` at its end.
PastedRows ReadPastedRows(const QString& text, const std::vector<batch::MeasuredCrystal>& batch);

}  // namespace rx57::app
