// One A4 page to take to the bench: the crystal, the schematic with the
// values on its parts, the capacitors computed and fitted, the
// terminations and the matching, the figures, and the S21 and group-delay
// curves. Painted on any paged device: Qt's PDF writer for "Uložit PDF…"
// and rx57-report --sheet, a printer for "Tisk…" (app/workbench/print_design_sheet.h).
// Its text is real text, its fonts embedded. A second page, of the filter
// as built, follows when a measurement of it is at hand.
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

// A diagnosed part as the "Měření" tab lists it, its numbers already written.
struct SheetFinding {
    QString name;       // "CP2", "Q"
    QString quantity;   // "C (pF)"
    QString designed, estimated, changePct;
    bool significant = false;
    QString remedy;     // what to do; empty for a part within the measurement's accuracy
};

// The filter as built against its design, on a page of its own after the
// design's: what was measured against what, both S21 curves on one axis of
// the offset from the design's centre, their figures side by side, and the
// diagnosis when one was made.
struct MeasuredPage {
    QString sweep;   // "Měření: filtr.s2p"
    QString design;  // "Návrh: navrh.csv"
    std::vector<std::pair<double, double>> designedS21, measuredS21;  // kHz from the centre, dB
    struct Figure {
        QString name, designed, measured;
    };
    std::vector<Figure> figures;
    // Why the sweep is not of the design, what to know of the measurement.
    std::vector<QString> notices;
    // Most significant first; nothing when no diagnosis was made.
    std::optional<std::vector<SheetFinding>> findings;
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
    std::optional<MeasuredPage> measured;
};

void PaintDesignSheet(QPagedPaintDevice& device, const DesignSheet& sheet);

// The sheet as a PDF file, written whole or not at all; the failure for the
// user otherwise.
std::optional<QString> SaveDesignSheetPdf(const QString& path, const DesignSheet& sheet);

}  // namespace rx57::sheet
