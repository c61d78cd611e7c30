// Spin boxes that write numbers as the rest of the workbench does.
#pragma once

class QAbstractSpinBox;

namespace rx57::app {

// The box shows and reads "." without group separators, whatever the
// system's locale.
void UseDecimalPoint(QAbstractSpinBox& box);

}  // namespace rx57::app
