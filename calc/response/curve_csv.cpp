#include "curve_csv.h"

#include <charconv>

namespace rx57::response {

namespace {

void AppendNumber(std::string& text, double value)
{
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, error == std::errc() ? end : digits);
}

}  // namespace

std::string CurveCsv(const std::vector<CurvePoint>& curve)
{
    std::string text = "offset_hz,s21_db\n";
    text.reserve(text.size() + curve.size() * 40);
    for (const CurvePoint& point : curve) {
        AppendNumber(text, point.offsetHz);
        text += ',';
        AppendNumber(text, point.s21Db);
        text += '\n';
    }
    return text;
}

}  // namespace rx57::response
