/*
 * Prints a table of a circuit's response, in whichever columns the caller lists and in that order,
 * repeats included. SweepCircuit supplies the offsets and the S21 magnitude, and PortResponseAt is
 * run again at each of those offsets for the phase, delay and S11. The header row and the data
 * rows walk the same column list, which keeps them aligned.
 */
#include "port_csv.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "circuit_response.h"
#include "port_response.h"
#include "shortest_number.h"

namespace rx57::circuit {

namespace {

// Read in both directions, by PortColumnName and PortColumnNamed, so a column written in a header
// can be looked up again by the same text. The array's size is fixed and has to grow with the
// enum.
constexpr std::array<std::pair<PortColumn, std::string_view>, 6> kNames{{
    {PortColumn::FrequencyHz, "frequency_hz"},
    {PortColumn::OffsetHz, "offset_hz"},
    {PortColumn::S21Db, "s21_db"},
    {PortColumn::PhaseDeg, "phase_deg"},
    {PortColumn::GroupDelayS, "group_delay_s"},
    {PortColumn::S11Db, "s11_db"},
}};

constexpr int kDelayDigits = 9;

void AppendDigits(std::string& text, double value, int significant)
{
    char digits[32];
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, significant);
    text.append(digits, error == std::errc() ? end : digits);
}

}  // namespace

std::string_view PortColumnName(PortColumn column)
{
    for (const auto& [known, name] : kNames)
        if (known == column)
            return name;
    // A value outside the table gets an empty name, while the reverse lookup returns nothing for a
    // text it does not know. The match is exact, including case.
    return {};
}

std::optional<PortColumn> PortColumnNamed(std::string_view name)
{
    for (const auto& [column, known] : kNames)
        if (known == name)
            return column;
    return std::nullopt;
}

std::string PortCsv(const Circuit& circuit, double referenceHz, double loOffsetHz, double hiOffsetHz, int points,
                    const std::vector<PortColumn>& columns)
{
    std::string text;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            text += ',';
        text += PortColumnName(columns[i]);
    }
    text += '\n';
    for (const response::CurvePoint& point : SweepCircuit(circuit, referenceHz, loOffsetHz, hiOffsetHz, points)) {
        // Reference and offset are handed over apart, because their sum would round the small
        // offset against a reference of many megahertz.
        const PortResponse at = PortResponseAt(circuit, referenceHz, point.offsetHz);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i > 0)
                text += ',';
            switch (columns[i]) {
            case PortColumn::FrequencyHz:
                // Here the sum is only printed, so its rounding does not reach the response.
                AppendShortest(text, referenceHz + point.offsetHz);
                break;
            case PortColumn::OffsetHz:
                AppendShortest(text, point.offsetHz);
                break;
            case PortColumn::S21Db:
                AppendShortest(text, point.s21Db);
                break;
            case PortColumn::PhaseDeg:
                AppendShortest(text, PhaseDegrees(at.s21));
                break;
            case PortColumn::GroupDelayS:
                AppendDigits(text, at.groupDelayS, kDelayDigits);
                break;
            case PortColumn::S11Db:
                // A reflection of exactly zero gives the text "-inf".
                AppendShortest(text, 20 * std::log10(std::abs(at.s11)));
                break;
            }
        }
        text += '\n';
    }
    return text;
}

}  // namespace rx57::circuit
