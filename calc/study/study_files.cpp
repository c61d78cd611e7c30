#include "study_files.h"

#include "calc/circuit/ladder_csv.h"
#include "calc/circuit/spice_netlist.h"
#include "calc/response/curve_csv.h"

namespace rx57::study {

std::string CurveCsv(const DesignStudy& study) { return response::CurveCsv(study.S21Curve()); }

std::string LadderCsv(const DesignStudy& study) { return circuit::LadderCsv(study.simulated); }

std::string SpiceNetlist(const DesignStudy& study)
{
    const circuit::SpiceSweep sweep{study.fsHz + study.loOffsetHz, study.fsHz + study.hiOffsetHz,
                                    static_cast<int>(study.sweep.size())};
    // The same title from every front end, so that the files are alike.
    return circuit::SpiceNetlist(study.simulated, sweep, "RX57 - krystalovy filtr");
}

}  // namespace rx57::study
