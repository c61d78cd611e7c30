// A fresh folder per test, and whole-file byte access for checking results.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rx57::settings::testing_support {

class TempFolder {
public:
    TempFolder();
    // Gives every folder its permissions back first: tests make some of
    // them read-only.
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// nullopt when the file cannot be opened.
std::optional<std::string> ReadBytes(const std::filesystem::path& path);

// Throws on failure, so that a broken test set-up cannot pass for a result.
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

// Every name in `folder`, to show that no temporary file was left behind.
std::string ListFolder(const std::filesystem::path& folder);

}  // namespace rx57::settings::testing_support
