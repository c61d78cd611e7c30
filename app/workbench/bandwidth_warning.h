// B typed in Hz, warned of right below the box it was typed into, by the
// rule the main window's report names it by: a tab plots and fits such a
// filter without complaint, so the warning must be where the number is.
#pragma once

class QDoubleSpinBox;
class QLabel;

namespace rx57::app {

// A label that shows itself while `bandwidthKhz` holds a width in Hz and
// hides otherwise; the caller places it.
QLabel* NewBandwidthWarning(QDoubleSpinBox& bandwidthKhz);

}  // namespace rx57::app
