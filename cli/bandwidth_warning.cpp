#include "bandwidth_warning.h"

#include "calc/design_check.h"
#include "calc/notices.h"

namespace rx57::cli {

std::string BandwidthWarningLine(double bandwidthKhz)
{
    if (!BandwidthTypedInHz(bandwidthKhz))
        return {};
    return "rx57-report: varování: " + std::string(LikelyCauseText(LikelyCause::BandwidthInHz)) + '\n';
}

}  // namespace rx57::cli
