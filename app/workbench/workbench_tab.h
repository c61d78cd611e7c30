// What the workbench window tells every tab: the main window's design, or
// that there is none. A tab is a widget of its own that talks to calc/ for
// the rest.
#pragma once

#include "calc/calc_filter.h"
#include "calc/working_values.h"

namespace rx57::app {

class WorkbenchTab {
public:
    virtual ~WorkbenchTab() = default;
    virtual void ShowDesign(const DesignValues& design, const WorkingValues& values) = 0;
    // Nothing the tab shows may stay from a design that is gone.
    virtual void ShowNoDesign() = 0;
};

}  // namespace rx57::app
