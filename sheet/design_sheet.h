// One A4 page to take to the bench: the crystal, the schematic with the
// values on its parts, the capacitors computed and fitted, the
// terminations and the matching, the figures, and the S21 and group-delay
// curves. Painted on any paged device: Qt's PDF writer for "Uložit PDF…"
// and rx57-report --sheet, a printer for "Tisk…" (app/workbench/print_design_sheet.h).
// Its text is real text, its fonts embedded.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "app/pictures/draw/ladder.h"
#include "calc/circuit/chosen_values.h"

class QPagedPaintDevice;

namespace rx57::sheet {

struct SheetCurve {
    QString title;  // "Přenos S21 [dB]"
    std::vector<std::pair<double, double>> points;  // x in kHz from fs, y in the title's unit
};

struct DesignSheet {
    QString title;
    QString subtitle;  // what the design is: type, size, bandwidth
    QDate date;
    std::vector<std::pair<QString, QString>> crystal;  // "fs" → "4432.190 kHz", …
    std::vector<pictures::LabelledElement> schematic;
    std::vector<circuit::ChosenCapacitor> capacitors;
    std::vector<std::pair<QString, QString>> figures;  // terminations, matching, bandwidths, delay…
    SheetCurve s21;
    SheetCurve delay;
};

void PaintDesignSheet(QPagedPaintDevice& device, const DesignSheet& sheet);

// The sheet as a PDF file, written whole or not at all; the failure for the
// user otherwise.
std::optional<QString> SaveDesignSheetPdf(const QString& path, const DesignSheet& sheet);

}  // namespace rx57::sheet
