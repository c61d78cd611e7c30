#include "batch_options.h"

#include <array>

#include "calc/designs.h"
#include "calc/synthesis/synthesis.h"
#include "calc/texts.h"
#include "option_values.h"

namespace rx57::cli {

namespace {

constexpr std::array<std::string_view, 3> kBatchNames{"--batch", "--bandwidth", "--delta-c"};

}  // namespace

bool IsBatchOption(std::string_view name)
{
    for (std::string_view known : kBatchNames)
        if (name == known)
            return true;
    return false;
}

std::string ReadBatchOption(std::string_view name, std::string_view value, BatchOptions& options)
{
    if (name == "--batch") {
        if (value.empty())
            return Tr("BatchOptions", "--batch potřebuje název souboru CSV");
        options.path = std::string(value);
    } else if (name == "--bandwidth") {
        const std::optional<double> khz = OptionNumber(value);
        if (!khz || !(*khz > 0))
            return Tr("BatchOptions", "--bandwidth potřebuje šířku pásma v kHz, větší než 0");
        options.bandwidthKhz = *khz;
    } else if (name == "--delta-c") {
        const std::optional<double> pf = OptionNumber(value);
        if (!pf || !(*pf > 0))
            return Tr("BatchOptions", "--delta-c potřebuje rozdíl zatěžovacích kapacit v pF, větší než 0");
        options.deltaCPf = *pf;
    }
    return {};
}

std::string ReadBatchCrystals(std::string_view value, BatchOptions& options)
{
    const std::optional<int> crystals = OptionCount(value);
    if (!crystals)
        return Tr("BatchOptions", "--crystals musí být s --batch 2, 3, 4, 5, 6, 7, 8 nebo 10, s --type od 2 do 20");
    options.crystals = *crystals;
    return {};
}

std::string BatchOptionsConflict(const BatchOptions& options)
{
    if (!options.bandwidthKhz)
        return Tr("BatchOptions", "--batch potřebuje --bandwidth B, šířku pásma v kHz");
    if (options.synthesized &&
        (options.crystals < synthesis::kFewestCrystals || options.crystals > synthesis::kMostCrystals))
        return Tr("BatchOptions", "--crystals musí být s --batch a --type od 2 do 20");
    if (!options.synthesized && !DesignForCrystals(options.crystals))
        return Tr("BatchOptions", "--crystals musí být s --batch 2, 3, 4, 5, 6, 7, 8 nebo 10, s --type od 2 do 20");
    return {};
}

}  // namespace rx57::cli
