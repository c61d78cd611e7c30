// The response of a circuit as CSV with the columns the user picks: besides
// S21, its phase, the group delay and the input match, for scripts that
// look at more than the magnitude.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "circuit.h"

namespace rx57::circuit {

enum class PortColumn { FrequencyHz, OffsetHz, S21Db, PhaseDeg, GroupDelayS, S11Db };

// "frequency_hz", "offset_hz", "s21_db", "phase_deg", "group_delay_s", "s11_db".
std::string_view PortColumnName(PortColumn column);
std::optional<PortColumn> PortColumnNamed(std::string_view name);

// One header line of the columns' names, then a row per point at the
// offsets SweepCircuit takes. S21 in dB is SweepCircuit's own number, so
// a curve and its columns agree to the last digit; the phase of S21 in
// degrees in (-180, 180], the group delay in seconds and S11 in dB come
// from PortResponseAt. Every number but the delay is the shortest text that
// reads back as the same double; the delay has nine significant digits,
// far more than its derivative's rounding leaves true. "." whatever the
// locale.
std::string PortCsv(const Circuit& circuit, double referenceHz, double loOffsetHz, double hiOffsetHz, int points,
                    const std::vector<PortColumn>& columns);

}  // namespace rx57::circuit
