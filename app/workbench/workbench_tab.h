// What the workbench window tells every tab: the main window's last complete
// design. A tab is a widget of its own that talks to calc/ for the rest.
#pragma once

#include "calc/calc_filter.h"
#include "calc/working_values.h"

namespace rx57::app {

class WorkbenchTab {
public:
    virtual ~WorkbenchTab() = default;
    virtual void ShowDesign(const DesignValues& design, const WorkingValues& values) = 0;
};

}  // namespace rx57::app
