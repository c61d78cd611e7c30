// Numbers as the workbench, its design sheet and rx57-report's sheet write
// them: "." as the decimal separator whatever the locale, as the main window
// and its report write them, so that a value copied from one reads in the
// other; fixed decimals; a dash for a figure the curve does not have.
// UTF-8 text.
#pragma once

#include <optional>
#include <string>

namespace rx57::study {

inline constexpr std::string_view kNoFigure = "—";

// Rounded half away from zero at the last decimal, as Qt's QString::number
// rounds, so that a figure reads the same in every front end.
std::string Decimal(double value, int decimals);           // "31.86"
std::string Kilohertz(const std::optional<double>& hz);    // "2.400 kHz"
std::string Decibels(const std::optional<double>& db);     // "0.52 dB"
std::string Ohms(double ohms);                             // "395 ohm"
std::string Milliseconds(double seconds);                  // "1.234 ms"
// Six significant digits, as printf's %g writes them.
std::string Significant6(double value);

// How far a design's simulated -6 dB width lies from the B it was asked
// for, once that is more than kWidthShortfall of B: "Tento návrh dává -6 dB
// šířku 1.928 kHz místo 2.400 kHz (-19.7 %)". Nothing when it is within.
inline constexpr double kWidthShortfall = 0.01;
std::optional<std::string> WidthShortfallText(double widthHz, double askedHz);

}  // namespace rx57::study
