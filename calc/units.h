// Where the user's kilohertz meet the core's hertz. The window's fields,
// the report, the command line and the tables a user reads are in kHz;
// everything the core computes with is in Hz. Both directions are here,
// so no other file scales a frequency by a thousand.
#pragma once

#include <numbers>

namespace rx57 {

// ω = 2πf, for the responses computed in double.
inline constexpr double kTwoPi = 2 * std::numbers::pi;

constexpr double HzOfKhz(double khz) { return khz * 1000; }
constexpr double KhzOfHz(double hz) { return hz / 1000; }

}  // namespace rx57
