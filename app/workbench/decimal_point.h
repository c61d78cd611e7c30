// Spin boxes that write numbers as the rest of the workbench does.
#pragma once

class QAbstractSpinBox;
class QDoubleSpinBox;

namespace rx57::app {

// The box shows and reads "." without group separators, whatever the
// system's locale.
void UseDecimalPoint(QAbstractSpinBox& box);

// A number box of the workbench's inputs: "." as above, its range, its
// decimals, the step of its arrows, its first value and its unit
// (" kHz", with the blank).
QDoubleSpinBox* NewNumberBox(double lo, double hi, int decimals, double step, double value, const char* suffix);

}  // namespace rx57::app
