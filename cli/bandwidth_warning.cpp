#include "bandwidth_warning.h"

#include "calc/design_check.h"
#include "calc/notices.h"
#include "calc/texts.h"

namespace rx57::cli {

std::string BandwidthWarningLine(double bandwidthKhz)
{
    if (!BandwidthTypedInHz(bandwidthKhz))
        return {};
    const std::string cause(LikelyCauseText(LikelyCause::BandwidthInHz));
    return "rx57-report: " + Fill(Tr("BandwidthWarning", "varování: %1"), {cause}) + '\n';
}

}  // namespace rx57::cli
