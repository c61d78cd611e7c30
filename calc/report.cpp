#include "report.h"

#include "designs.h"

namespace rx57 {

std::string_view HeaderLine(int filterIndex)
{
    const Design* design = DesignForFilterIndex(filterIndex);
    return design ? design->headerLine : kAsteriskLine;
}

void Report::AppendHeader(int filterIndex)
{
    Clear();
    Append(std::string(kAsteriskLine));
    Append(std::string(HeaderLine(filterIndex)));
    Append(std::string(kAsteriskLine));
}

}  // namespace rx57
