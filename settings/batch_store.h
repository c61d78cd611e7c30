// The builder's batch of measured crystals, kept beside RX57.INI as a CSV
// file that any spreadsheet opens. Replaced atomically on every save, so a
// crash or a full disk leaves the measurements saved before it; a file that
// cannot be read as a batch is set aside under a new name, never written
// over.
#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/batch/measured_crystal.h"
#include "settings/workbench_settings.h"

namespace rx57::settings {

inline constexpr std::string_view kBatchFileName = "krystaly.csv";

// krystaly.csv in the folder of RX57.INI (see DefaultSettingsPath).
std::filesystem::path DefaultBatchPath();

class BatchStore {
public:
    // Reads the file; a missing one is an empty batch. This never fails: what
    // went wrong is in LoadProblem().
    explicit BatchStore(std::filesystem::path path);

    const std::vector<batch::MeasuredCrystal>& Crystals() const { return crystals_; }
    // In Czech, naming the file and what was done with it.
    const std::optional<QString>& LoadProblem() const { return loadProblem_; }

    // The whole batch, replaced atomically: on failure the old file stays and
    // Crystals() keeps the last batch saved.
    std::optional<WorkbenchWriteFailure> Save(const std::vector<batch::MeasuredCrystal>& crystals);

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::vector<batch::MeasuredCrystal> crystals_;
    std::optional<QString> loadProblem_;
    bool replaceable_ = true;
};

}  // namespace rx57::settings
