#include "netlist_file.h"

#include "calc/circuit/spice_netlist.h"
#include "whole_file.h"

namespace rx57::app {

std::optional<QString> SaveNetlist(const QString& path, const circuit::Circuit& circuit, double fsHz,
                                   const std::vector<response::CurvePoint>& curve)
{
    const circuit::SpiceSweep sweep{fsHz + curve.front().offsetHz, fsHz + curve.back().offsetHz,
                                    static_cast<int>(curve.size())};
    // The title rx57-report --spice writes, so that the two files are alike.
    const std::string netlist = circuit::SpiceNetlist(circuit, sweep, "RX57 - krystalovy filtr");
    return WriteWholeFile(path, QByteArray(netlist.data(), static_cast<qsizetype>(netlist.size())));
}

}  // namespace rx57::app
