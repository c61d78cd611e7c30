#include "crystal_output.h"

#include "calc/batch/batch_csv.h"
#include "calc/vna/crystal_import.h"
#include "input_file.h"
#include "utf8.h"

namespace rx57::cli {

ModeOutput RenderCrystals(const CrystalOptions& options)
{
    std::vector<vna::CrystalMeasurement> measured;
    std::string problems, warnings;
    for (const std::string& path : options.paths) {
        const std::string shown = ToValidUtf8(path);
        const FileBytes file = ReadWhole(path);
        if (!file.bytes) {
            problems += file.problem + '\n';
            continue;
        }
        vna::CrystalImport imported = vna::ImportCrystalSweep(shown, *file.bytes, options.fixtureOhm);
        if (!imported.measurement) {
            problems += shown + ": " + imported.problem + '\n';
            continue;
        }
        for (const vna::CrystalFitWarning warning : imported.measurement->fit.warnings)
            warnings += shown + ": " + vna::CrystalFitWarningText(warning) + '\n';
        measured.push_back(std::move(*imported.measurement));
    }
    ModeOutput output;
    output.notes = warnings;
    if (!problems.empty()) {
        // Every failing file is named at once, not one per run.
        problems.pop_back();
        output.problem = std::move(problems);
        output.failure = ModeFailure::Rejected;
        return output;
    }
    if (options.asBatch) {
        std::vector<batch::MeasuredCrystal> crystals;
        for (const vna::CrystalMeasurement& m : measured)
            crystals.push_back(vna::AsBatchCrystal(m));
        output.text = batch::WriteBatchCsv(crystals);
    } else {
        output.text = vna::CrystalFitCsv(measured);
    }
    return output;
}

}  // namespace rx57::cli
