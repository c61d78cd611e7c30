// Where the user's kilohertz meet the core's hertz. The window's fields,
// the report, the command line and the tables a user reads are in kHz;
// everything the core computes with is in Hz. Both directions are here,
// so no other file scales a frequency by a thousand.
#pragma once

namespace rx57 {

constexpr double HzOfKhz(double khz) { return khz * 1000; }
constexpr double KhzOfHz(double hz) { return hz / 1000; }

}  // namespace rx57
