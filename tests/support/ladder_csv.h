#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rx57::test {

enum class LadderElementKind { SeriesC, ShuntC, Crystal, SeriesL, ShuntL };

// One element of the path between the terminations, in the exported units.
struct LadderElement {
    LadderElementKind kind = LadderElementKind::SeriesC;
    std::string name;
    double cPf = 0;      // SeriesC, ShuntC
    double lUh = 0;      // SeriesL, ShuntL
    double lossOhm = 0;  // SeriesL, ShuntL: resistance in series with the coil
    double fsHz = 0;     // Crystal: series resonance of the motional arm
    double lmHenry = 0;  // Crystal
    double c0Pf = 0;     // Crystal: holder capacitance, 0 when absent
    double rmOhm = 0;    // Crystal: 0 when lossless
};

struct Ladder {
    double sourceOhm = 0;
    double loadOhm = 0;
    std::vector<LadderElement> path;  // from input to output
};

struct LadderCsvFault {
    std::size_t line = 0;  // 1 is the header
    std::string reason;
};

// Reads the ladder CSV that RX57 exports. Strict on purpose: a value in a cell
// that does not apply to its element is refused, since a reader that ignored it
// would hide the exporter's fault.
std::optional<Ladder> ParseLadderCsv(std::string_view text, LadderCsvFault* fault = nullptr);

}  // namespace rx57::test
