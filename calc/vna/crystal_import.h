// One crystal measured on a network analyser, from its Touchstone file to
// the values a batch takes: the step both the workbench's import and
// rx57-report --crystal run, so that both give the same crystal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/batch/measured_crystal.h"
#include "crystal_fit.h"
#include "two_port_sweep.h"

namespace rx57::vna {

struct CrystalMeasurement {
    std::string id;  // the file's name without its folder and extension
    TwoPortSweep sweep;
    CrystalFit fit;
};

struct CrystalImport {
    std::optional<CrystalMeasurement> measurement;
    // Without a measurement: why, in the language spoken, naming the line
    // where the file has a fault; the caller adds the file's name.
    std::string problem;
};

// `fileName` is the file's name as the user gave it (UTF-8; only its
// extension and its last component are read).
CrystalImport ImportCrystalSweep(std::string_view fileName, std::string_view bytes, double fixtureOhm);

std::string CrystalIdFromFileName(std::string_view fileName);

// "id,fs_hz,fp_hz,lm_h,cm_ff,rm_ohm,c0_pf,q,rms_db" and a row for each, in
// the order given; fp_hz and c0_pf empty where the sweep does not tell C0.
std::string CrystalFitCsv(const std::vector<CrystalMeasurement>& measured);

// As a row of a batch: fs and Lm, Rm and Q, C0 where it is told; no
// oscillator readings.
batch::MeasuredCrystal AsBatchCrystal(const CrystalMeasurement& measured);

}  // namespace rx57::vna
