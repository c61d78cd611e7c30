// The words and numbers the "Měření" tab writes of a comparison and of a
// diagnosis, shared by its tables and by the design sheet's page of the
// filter as built, so that the paper reads as the screen does.
#pragma once

#include <QString>
#include <array>

#include "calc/alignment/comparison.h"
#include "calc/alignment/diagnosis.h"

namespace rx57::app {

enum MeasuredFigureRow { kRowCentre, kRowWidth3, kRowWidth6, kRowWidth60, kRowRipple, kRowLoss, kRowShape,
                         kRowReturnLoss, kMeasuredFigureRows };

// In the language spoken when shown, not when the program started. The
// return loss's row is captioned by alignment::ReturnLossCaption, which
// names the band it is read over.
QString MeasuredFigureName(MeasuredFigureRow row);

// In the order of the rows; "—" for a figure the curve does not show.
std::array<QString, kMeasuredFigureRows> MeasuredFigureTexts(const alignment::FilterFigures& figures);

// "C (pF)", "fs (Hz)", "Q".
QString QuantityShown(alignment::DiagnosedQuantity quantity);
// A capacitor to the hundredth of a pF a builder can buy, fs to the tenth
// of a hertz a counter reads, Q whole.
int DecimalsOf(alignment::DiagnosedQuantity quantity);
// A crystal's shift in hertz, as its trim is reckoned: 300 Hz of 9 MHz is
// a fault that reads as 0.0 %. The rest in per cent, signed, as they grew
// or shrank. A change that rounds to nothing is shown without the sign of
// the noise.
QString ChangeShown(const alignment::Finding& finding);

}  // namespace rx57::app
