// A fresh folder for every test, and the six keys RX57 stores.
#pragma once

#include "settings/ini_file.h"
#include "settings/rx57_settings.h"
#include "tests/settings/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace rx57::settings::testing_support {

class SettingsFileTest : public testing::Test {
protected:
    void SetUp() override { folder_ = std::make_unique<TempFolder>(); }
    void TearDown() override { folder_.reset(); }

    const std::filesystem::path& Folder() const { return folder_->Path(); }
    std::filesystem::path IniPath() const { return Folder() / "RX57.INI"; }

private:
    std::unique_ptr<TempFolder> folder_;
};

template <typename Row>
class SettingsFileTable : public SettingsFileTest, public testing::WithParamInterface<Row> {};

// What RX57 writes when it stores its defaults: keys "1" to "6" of "DATA".
inline void WriteSixFields(IniFile& ini)
{
    for (const FieldKey& field : kFieldKeys) {
        ini.WriteString(kSection, field.key, field.defaultText);
    }
    ini.WriteString(kSection, kFilterIndexKey, kFilterIndexDefault);
}

// The lines WriteSixFields gives, in order, with the line ending `eol`.
inline std::string SixFieldLines(const std::string& eol = "\n")
{
    return "1=4432.19" + eol + "2=4433.33" + eol + "3=4433.00" + eol + "4=2.4" + eol + "5=10" + eol + "6=4" + eol;
}

// Names table rows in test names.
struct RowName {
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};

}  // namespace rx57::settings::testing_support
