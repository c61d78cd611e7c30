#include "figure_text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "calc/texts.h"
#include "calc/units.h"

namespace rx57::study {

namespace {

std::string Fixed(double value, int decimals)
{
    char text[512];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    return std::string(text, end);
}

// Whether `value` lies exactly halfway between two numbers of `decimals`
// decimals: its exact expansion ends in a 5 one place further. A double
// that is no tie differs from one within about seventeen significant
// digits, well inside the forty written here.
bool ExactTie(double value, int decimals)
{
    const std::string longer = Fixed(value, decimals + 40);
    const std::size_t point = longer.find('.');
    if (point == std::string::npos)
        return false;
    const std::size_t five = point + 1 + static_cast<std::size_t>(decimals);
    return longer[five] == '5' && longer.find_first_not_of('0', five + 1) == std::string::npos;
}

}  // namespace

std::string Decimal(double value, int decimals)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf";
    // The standard's fixed format rounds a tie to even; the next double
    // away from zero rounds it away from zero.
    if (ExactTie(value, decimals))
        value = std::nextafter(value, value > 0 ? std::numeric_limits<double>::infinity()
                                                : -std::numeric_limits<double>::infinity());
    return Fixed(value, decimals);
}

std::string Kilohertz(const std::optional<double>& hz)
{
    return hz ? Decimal(KhzOfHz(*hz), 3) + " kHz" : std::string(kNoFigure);
}

std::string Decibels(const std::optional<double>& db)
{
    return db ? Decimal(*db, 2) + " dB" : std::string(kNoFigure);
}

std::string Ohms(double ohms) { return Decimal(ohms, 0) + " ohm"; }

std::string Milliseconds(double seconds) { return Decimal(seconds * 1000, 3) + " ms"; }

std::string Significant6(double value)
{
    // Not snprintf: its decimal point is the locale's, and Qt sets the user's.
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr;
    return std::string(text, end);
}

std::optional<std::string> WidthShortfallText(double widthHz, double askedHz)
{
    if (!(askedHz > 0) || !std::isfinite(widthHz) || std::abs(widthHz / askedHz - 1) <= kWidthShortfall)
        return std::nullopt;
    const double percent = 100 * (widthHz / askedHz - 1);
    return Fill(Tr("FigureText", "Tento návrh dává -6 dB šířku %1 místo %2 (%3 %)"),
                {Kilohertz(widthHz), Kilohertz(askedHz), (percent > 0 ? "+" : "") + Decimal(percent, 1)});
}

}  // namespace rx57::study
