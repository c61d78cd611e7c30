#include "capacitor_choice.h"

#include <charconv>
#include <cmath>

namespace rx57::response::detail {

std::string PicofaradText(double pf)
{
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, pf);
    return std::string(digits, result.ptr) + " pF";
}

UsedCapacitor ChooseCapacitor(Quantity name, double calculatedPf, ValueChoice choice)
{
    UsedCapacitor used{name, calculatedPf, calculatedPf, {}};
    switch (choice) {
    case ValueChoice::Exact:
        // Simulated with every digit; shown to 0.1 pF as the report does.
        used.usedText = PicofaradText(std::round(calculatedPf * 10) / 10);
        break;
    case ValueChoice::E24:
        used.usedPf = NearestE24(calculatedPf);
        used.usedText = PicofaradText(used.usedPf);
        break;
    case ValueChoice::E12:
        used.usedPf = NearestE12(calculatedPf);
        used.usedText = PicofaradText(used.usedPf);
        break;
    case ValueChoice::E12Pair: {
        const ParallelPair pair = BestE12Pair(calculatedPf);
        used.usedPf = pair.first + pair.second;
        used.usedText = PicofaradText(pair.first);
        if (pair.second > 0)
            used.usedText += " + " + PicofaradText(pair.second);
        break;
    }
    }
    return used;
}

}  // namespace rx57::response::detail
