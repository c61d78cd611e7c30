// The simulated curve as CSV, one text for the window's "save data" and the
// command line's --response, so both give the same bytes for the same curve.
#pragma once

#include <string>
#include <vector>

#include "filter_response.h"

namespace rx57::response {

// "offset_hz,s21_db" and one row per point, each number in the shortest form
// that reads back as the same double, with "." whatever the locale.
std::string CurveCsv(const std::vector<CurvePoint>& curve);

}  // namespace rx57::response
