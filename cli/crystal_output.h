// The --crystal mode's output: each file read and its crystal fitted by the
// core, then the fitted values or the batch CSV. All files or nothing: a
// batch missing a crystal that failed would pass unnoticed into --batch.
#pragma once

#include "crystal_options.h"
#include "mode_output.h"

namespace rx57::cli {

ModeOutput RenderCrystals(const CrystalOptions& options);

}  // namespace rx57::cli
