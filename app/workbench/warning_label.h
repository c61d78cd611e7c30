// The workbench's warnings under an input or a figure: wrapped, selectable
// for copying into a question, hidden until there is something to say.
#pragma once

class QLabel;

namespace rx57::app {

// Dark orange: a value worth checking that is kept all the same.
QLabel* NewCautionLabel();
// Red: something that went wrong or cannot be built.
QLabel* NewProblemLabel();

}  // namespace rx57::app
