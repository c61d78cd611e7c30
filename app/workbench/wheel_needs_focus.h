// A spin box or a combo box takes every turn of the wheel over it as a change
// of its value, so scrolling a column of inputs changed whichever box came
// under the pointer, and the tab computed and stored that. In the workbench
// a box takes the wheel only while it has keyboard focus; otherwise the
// turn scrolls the page around it.
#pragma once

class QWidget;

namespace rx57::app {

// Every spin box and combo box inside `root` and its dialogs, those made
// later included, for as long as `root` lives.
void LetWheelPassUnfocusedBoxes(QWidget& root);

}  // namespace rx57::app
