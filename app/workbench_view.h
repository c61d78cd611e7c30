// What the main window needs of the workbench. The workbench itself, with
// Qt Charts behind it, lives in a module that is loaded on the first click of
// "Průběh filtru", so a start of RX57 does not pay for the charting library.
#pragma once

#include <functional>

#include "calc/calc_filter.h"
#include "calc/working_values.h"

class QWidget;

namespace rx57::app {

class MessageBoxes;

class WorkbenchView {
public:
    virtual ~WorkbenchView() = default;
    // The design of the last complete calculation; shown at once.
    virtual void ShowDesign(const DesignValues& design, const WorkingValues& values) = 0;
    // Before the first calculation: the design the field texts would give,
    // shown marked as not yet calculated until a calculation replaces it.
    virtual void ShowProvisionalDesign(const DesignValues& design, const WorkingValues& values) = 0;
    // The last calculation, or the fields before the first, gave no design.
    virtual void ShowNoDesign() = 0;
    // The top-level window, owned by `parent` given to the factory.
    virtual QWidget* Widget() = 0;
};

// Creates the workbench as a child window of `parent`. Throws
// std::runtime_error with a message for the user when it cannot.
using WorkbenchViewFactory = std::function<WorkbenchView*(MessageBoxes& boxes, QWidget* parent)>;

}  // namespace rx57::app
