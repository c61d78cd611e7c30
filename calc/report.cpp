#include "report.h"

#include "designs.h"
#include "texts.h"

namespace rx57 {

std::string HeaderLine(int filterIndex)
{
    const Design* design = DesignForFilterIndex(filterIndex);
    return design ? Tr("Report", design->headerLine.data()) : std::string(kAsteriskLine);
}

void Report::AppendHeader(int filterIndex)
{
    Clear();
    Append(std::string(kAsteriskLine));
    Append(HeaderLine(filterIndex));
    Append(std::string(kAsteriskLine));
}

}  // namespace rx57
