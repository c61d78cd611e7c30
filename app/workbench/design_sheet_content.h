// What goes on the design sheet of a circuit: the crystal's data derived
// from fs, Lm, C0 and Q, the schematic and the capacitors as fitted, the
// matching where there is one, and the curves simulated with the fitted
// parts.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "calc/circuit/circuit.h"
#include "calc/circuit/matching.h"
#include "calc/response/filter_response.h"
#include "design_sheet.h"

namespace rx57::app {

struct SheetSource {
    QString subtitle;
    double fsHz = 0;
    double lmH = 0;
    double c0Pf = 0;
    double q = 0;
    circuit::Circuit exact;            // the design's own values, terminations included
    response::ValueChoice values = response::ValueChoice::Exact;
    std::optional<circuit::Matching> matching;
    double centreHz = 0;               // absolute: where the matching is exact
    double loOffsetHz = 0, hiOffsetHz = 0;  // the plotted span, from fs
    std::vector<std::pair<QString, QString>> figures;  // the tab's figures, as it shows them
};

DesignSheet MakeDesignSheet(const SheetSource& source, QDate date);

}  // namespace rx57::app
