// The network data of a Touchstone file turned into sweep points: the
// numbers of a point collected over as many lines as it takes, the
// frequency in Hz, each pair of values as a complex number. Not for use
// outside calc/vna.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "touchstone_syntax.h"

namespace rx57::vna::touchstone_detail {

enum class PairOrder {
    N21First,  // N11 N21 N12 N22: version 1, and [Two-Port Data Order] 21_12
    N12First,  // N11 N12 N21 N22: [Two-Port Data Order] 12_21
};

// Lower and Upper write a symmetric two-port's three distinct values.
enum class MatrixFormat { Full, Lower, Upper };

struct RowLayout {
    std::size_t ports = 2;
    PairOrder order = PairOrder::N21First;
    MatrixFormat matrix = MatrixFormat::Full;
    // A version-1 two-port's noise parameters follow its network data
    // without a keyword: a row of five numbers whose frequency does not
    // rise above the last point's starts them.
    bool noiseMayFollow = false;
};

class SweepRows {
public:
    SweepRows(const Options& options, const RowLayout& layout);

    std::optional<TouchstoneError> Add(const TextLine& line);
    // The end of the network data: a point still unfinished is an error.
    std::optional<TouchstoneError> Finish() const;

    std::vector<SweepPoint>& Points() { return points_; }

private:
    std::optional<TouchstoneError> AddNoiseRow(const TextLine& line, std::size_t count) const;
    std::optional<TouchstoneError> CompletePoint();

    Options options_;
    RowLayout layout_;
    std::size_t perPoint_ = 0;
    std::vector<Number> pending_;
    std::size_t pendingLine_ = 0;  // where the pending point began
    std::string_view pendingText_;
    std::size_t lastLine_ = 0;  // the last line the pending point took numbers from
    bool inNoise_ = false;
    std::vector<SweepPoint> points_;
};

}  // namespace rx57::vna::touchstone_detail
