// The design sheet's page of the filter as built, of what "Měření" shows:
// its texts and numbers written as the tab writes them.
#pragma once

#include <QString>

#include "calc/alignment/comparison.h"
#include "calc/alignment/diagnosis.h"
#include "calc/circuit/circuit.h"
#include "calc/vna/two_port_sweep.h"
#include "sheet/design_sheet.h"

namespace rx57::app {

// Both S21 curves on the sweep's own frequencies, as the figures are read,
// the sweep referred to the design's terminations (ReferToDesign),
// against the offset from the design's centre. `diagnosis` may be null:
// the page then says that none was made. `sweepText` and `designText` name
// the files as the tab's labels do.
sheet::MeasuredPage MeasuredSheetPage(const circuit::Circuit& design, const vna::TwoPortSweep& sweep,
                                      const alignment::Comparison& comparison,
                                      const alignment::DiagnosisResult* diagnosis, const QString& sweepText,
                                      const QString& designText);

}  // namespace rx57::app
