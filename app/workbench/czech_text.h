// Numbers as the workbench writes them: "." as the decimal separator, as the
// main window and its report write them, so that a number copied from one
// window reads in the other; fixed decimals, a dash for a figure the curve
// does not have.
#pragma once

#include <QString>
#include <optional>
#include <string_view>

#include "decimal_point.h"

namespace rx57::app {

QString Decimal(double value, int decimals);         // "31.86"
QString Kilohertz(const std::optional<double>& hz);  // "2.400 kHz"
QString Decibels(const std::optional<double>& db);   // "0.52 dB"
QString FromUtf8(std::string_view text);

}  // namespace rx57::app
