#include "touchstone_rows.h"

#include <cmath>
#include <complex>

#include "calc/units.h"

namespace rx57::vna::touchstone_detail {

namespace {

// Frequency, minimum noise figure, the optimum source reflection as
// magnitude and angle, and the effective noise resistance.
constexpr std::size_t kNoiseRowNumbers = 5;

std::complex<double> ComplexOfPair(double first, double second, ValueFormat format)
{
    if (format == ValueFormat::RealImaginary)
        return {first, second};
    const double magnitude = format == ValueFormat::DecibelAngle ? std::pow(10.0, first / 20) : first;
    // Divided first, so that no angle a file can hold overflows.
    const double radians = second / 360 * kTwoPi;
    return {magnitude * std::cos(radians), magnitude * std::sin(radians)};
}

std::size_t PairsPerPoint(const RowLayout& layout)
{
    if (layout.ports == 1)
        return 1;
    return layout.matrix == MatrixFormat::Full ? 4 : 3;
}

TouchstoneError WrongValueCountAt(std::size_t line, std::string_view text, std::size_t expected, std::size_t found,
                                  std::size_t lastLine)
{
    TouchstoneError error = Refusal(TouchstoneProblem::WrongValueCount, line, text);
    error.expected = expected;
    error.found = found;
    error.lastLine = lastLine == line ? 0 : lastLine;
    return error;
}

}  // namespace

SweepRows::SweepRows(const Options& options, const RowLayout& layout)
    : options_(options), layout_(layout), perPoint_(1 + 2 * PairsPerPoint(layout))
{
}

std::optional<TouchstoneError> SweepRows::Add(const TextLine& line)
{
    std::vector<Number> numbers;
    for (const std::string_view word : WordsOf(line.text)) {
        double value = 0;
        if (std::optional<TouchstoneError> error = ReadNumber(word, line.number, value))
            return error;
        numbers.push_back({value, word, line.number});
    }
    if (inNoise_)
        return AddNoiseRow(line, numbers.size());
    // A point may run over several lines, but a pair of values is never
    // split: the first line of a point holds the frequency and whole pairs,
    // the others whole pairs. That tells a one-port's rows in a file named
    // as a two-port's from one point written over three lines.
    if (pending_.empty()) {
        if (layout_.noiseMayFollow && !points_.empty() && numbers.size() == kNoiseRowNumbers &&
            numbers.front().value > 0 && numbers.front().value * options_.hzPerUnit <= points_.back().hz) {
            inNoise_ = true;
            return std::nullopt;
        }
        if (numbers.size() % 2 == 0)
            return WrongValueCountAt(line.number, line.text, perPoint_, numbers.size(), line.number);
        pendingLine_ = line.number;
        pendingText_ = line.text;
    } else if (numbers.size() % 2 == 1) {
        return Finish();
    }
    pending_.insert(pending_.end(), numbers.begin(), numbers.end());
    lastLine_ = line.number;
    if (pending_.size() > perPoint_)
        return WrongValueCountAt(pendingLine_, pendingText_, perPoint_, pending_.size(), lastLine_);
    if (pending_.size() < perPoint_)
        return std::nullopt;
    std::optional<TouchstoneError> error = CompletePoint();
    pending_.clear();
    return error;
}

std::optional<TouchstoneError> SweepRows::Finish() const
{
    if (pending_.empty())
        return std::nullopt;
    return WrongValueCountAt(pendingLine_, pendingText_, perPoint_, pending_.size(), lastLine_);
}

std::optional<TouchstoneError> SweepRows::AddNoiseRow(const TextLine& line, std::size_t count) const
{
    // Nothing of the noise parameters is used, but a row of another length
    // means the file is not what it seemed.
    if (count != kNoiseRowNumbers)
        return WrongValueCountAt(line.number, line.text, kNoiseRowNumbers, count, line.number);
    return std::nullopt;
}

std::optional<TouchstoneError> SweepRows::CompletePoint()
{
    const Number& frequency = pending_.front();
    if (!(frequency.value > 0))
        return Refusal(TouchstoneProblem::FrequencyNotPositive, frequency.line, frequency.text);
    SweepPoint point;
    point.hz = frequency.value * options_.hzPerUnit;
    if (!std::isfinite(point.hz))
        return Refusal(TouchstoneProblem::NumberOutOfRange, frequency.line, frequency.text);
    if (!points_.empty() && !(point.hz > points_.back().hz))
        return Refusal(TouchstoneProblem::FrequencyNotIncreasing, frequency.line, frequency.text);

    std::complex<double> values[4];
    for (std::size_t pair = 0; pair < PairsPerPoint(layout_); ++pair) {
        const Number& first = pending_[1 + 2 * pair];
        values[pair] = ComplexOfPair(first.value, pending_[2 + 2 * pair].value, options_.format);
        // Only a dB value can overflow here.
        if (!std::isfinite(values[pair].real()) || !std::isfinite(values[pair].imag()))
            return Refusal(TouchstoneProblem::NumberOutOfRange, first.line, first.text);
    }
    point.s11 = values[0];
    if (layout_.ports == 2 && layout_.matrix != MatrixFormat::Full) {
        point.s21 = point.s12 = values[1];
        point.s22 = values[2];
    } else if (layout_.ports == 2) {
        const bool n21First = layout_.order == PairOrder::N21First;
        point.s21 = values[n21First ? 1 : 2];
        point.s12 = values[n21First ? 2 : 1];
        point.s22 = values[3];
    }
    points_.push_back(point);
    return std::nullopt;
}

}  // namespace rx57::vna::touchstone_detail
