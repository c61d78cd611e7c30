// Numbers as the workbench writes them: Czech decimal comma, fixed decimals,
// a dash for a figure the curve does not have.
#pragma once

#include <QString>
#include <optional>
#include <string_view>

namespace rx57::app {

QString Czech(double value, int decimals);
QString Kilohertz(const std::optional<double>& hz);  // "2,400 kHz"
QString Decibels(const std::optional<double>& db);   // "0,52 dB"
QString FromUtf8(std::string_view text);

}  // namespace rx57::app
