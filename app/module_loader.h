// The program's own modules, loaded the first time their work is asked for,
// so that start-up never pays for their libraries.
#pragma once

#include <QString>

namespace rx57::app {

// `symbol` of the module `fileName` beside the program, or in ../lib/rx57 of
// an installed one; only those two places are searched, no environment
// variable chooses the code loaded. The module stays loaded until exit.
// Throws std::runtime_error with `missing` and the loader's reason when
// neither place has it.
void* ModuleFunction(const QString& fileName, const char* symbol, const QString& missing);

}  // namespace rx57::app
