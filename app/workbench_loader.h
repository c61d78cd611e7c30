#pragma once

#include "workbench_view.h"

namespace rx57::app {

// A factory that loads the module rx57-workbench.so beside the program, or in
// ../lib/rx57 of an installed one, the first time it is called. Only those
// two places are searched: no environment variable chooses the code loaded.
WorkbenchViewFactory ModuleWorkbenchFactory();

}  // namespace rx57::app
