// The workbench's last choices, kept in their own file beside RX57.INI so
// that RX57.INI stays exactly the file the main window writes. UTF-8 text,
// one key=value a line, "." as the decimal separator.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "settings/write_failure.h"

namespace rx57::settings {

inline constexpr std::string_view kWorkbenchFileName = "workbench.ini";

// workbench.ini in the folder of RX57.INI (see DefaultSettingsPath).
std::filesystem::path DefaultWorkbenchPath();

struct WorkbenchWriteFailure {
    using Cause = WriteCause;
    Cause cause;
    std::filesystem::path path;
};

class WorkbenchSettings {
public:
    // Reads the file; a missing, unreadable or binary one reads as empty.
    // This never fails.
    explicit WorkbenchSettings(std::filesystem::path path);

    // Nothing when the key is missing or its value is not a finite number
    // written whole (blanks around it allowed). The first line of a key
    // counts.
    std::optional<double> Number(std::string_view key) const;
    std::optional<int> WholeNumber(std::string_view key) const;
    // The text without the blanks around it; nothing when the key is missing.
    std::optional<std::string> String(std::string_view key) const;

    // In memory only. True when the stored text changed, so a caller writes
    // only what is new.
    bool SetNumber(std::string_view key, double value);
    bool SetWholeNumber(std::string_view key, int value);
    // A text with a line break would end the line early: it is refused,
    // and false returned.
    bool SetString(std::string_view key, std::string_view text);

    // The whole file, replaced atomically: on failure the old file stays.
    std::optional<WorkbenchWriteFailure> Write() const;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::optional<std::string_view> Text(std::string_view key) const;
    bool SetText(std::string_view key, const std::string& text);

    std::filesystem::path path_;
    std::string bytes_;
    bool replaceable_ = true;
};

}  // namespace rx57::settings
