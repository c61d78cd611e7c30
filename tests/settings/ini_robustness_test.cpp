#include "settings/ini_file.h"
#include "tests/settings/settings_fixture.h"
#include "tests/settings/temp_folder.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <optional>
#include <random>
#include <string>

namespace rx57::settings::testing_support {
namespace {

// Fixed seed: the same bytes on every run, so a failure can be repeated.
std::string RandomBytes(std::size_t count, unsigned seed)
{
    std::mt19937 engine(seed);
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; i += 4) {
        const std::uint32_t word = engine();
        for (std::size_t k = 0; k < 4 && i + k < count; ++k) {
            bytes[i + k] = static_cast<char>((word >> (8 * k)) & 0xFF);
        }
    }
    return bytes;
}

const std::string kDataBlock = "\n[DATA]\n1=x\n2=x\n3=x\n4=x\n5=x\n6=x\n[END]\n";

struct GarbageRow {
    const char* name;
    std::size_t before;  // random bytes before the DATA block
    std::size_t after;   // random bytes after it
};

// Failure messages name the row instead of dumping its bytes.
void PrintTo(const GarbageRow& row, std::ostream* out) { *out << row.name; }

using GarbageTable = SettingsFileTable<GarbageRow>;

TEST_P(GarbageTable, StoringKeepsEveryByteOutsideTheKeyLines)
{
    const GarbageRow& row = GetParam();
    const std::string prefix = RandomBytes(row.before, 57);
    const std::string suffix = RandomBytes(row.after, 58);
    ASSERT_EQ(prefix.find("[DATA]"), std::string::npos) << "the seed put a DATA section in the noise";
    WriteBytes(IniPath(), prefix + kDataBlock + suffix);

    IniFile ini(IniPath());
    EXPECT_EQ(ini.ReadString("DATA", "1", "DEFAULT"), "x");
    WriteSixFields(ini);
    ASSERT_FALSE(ini.Commit());
    EXPECT_TRUE(ReadBytes(IniPath()) == prefix + "\n[DATA]\n" + SixFieldLines() + "[END]\n" + suffix)
        << "bytes outside the six key lines changed";
}

INSTANTIATE_TEST_SUITE_P(Sizes, GarbageTable,
                         testing::Values(GarbageRow{"HundredsOfKilobytes", 200'000, 100'000},
                                         GarbageRow{"ThirtyMegabytes", 15'000'000, 15'000'000}),
                         RowName());

// The content is made by the test that uses it: every test of this program
// runs in a process of its own, and megabytes made when the cases are
// listed would be made by all of them.
struct NoDataRow {
    const char* name;
    std::string (*content)();
};

void PrintTo(const NoDataRow& row, std::ostream* out) { *out << row.name; }

using NoDataTable = SettingsFileTable<NoDataRow>;

TEST_P(NoDataTable, ReadsDefaultsAndAppendsTheSection)
{
    const std::string before = GetParam().content();
    WriteBytes(IniPath(), before);

    IniFile ini(IniPath());
    for (const FieldKey& field : kFieldKeys) {
        EXPECT_EQ(ini.ReadString(kSection, field.key, "DEFAULT"), "DEFAULT");
    }
    WriteSixFields(ini);
    ASSERT_FALSE(ini.Commit());

    const std::optional<std::string> after = ReadBytes(IniPath());
    ASSERT_TRUE(after.has_value());
    EXPECT_TRUE(after->compare(0, before.size(), before) == 0) << "the old bytes changed";
    EXPECT_LT(after->size() - before.size(), 100u);
    const IniFile fresh(IniPath());
    for (const FieldKey& field : kFieldKeys) {
        EXPECT_EQ(fresh.ReadString(kSection, field.key, "DEFAULT"), field.defaultText);
    }
    EXPECT_EQ(fresh.ReadString(kSection, kFilterIndexKey, "DEFAULT"), kFilterIndexDefault);
}

INSTANTIATE_TEST_SUITE_P(Content, NoDataTable,
                         testing::Values(NoDataRow{"RandomBytes", [] { return RandomBytes(300'000, 59); }},
                                         NoDataRow{"NulBytesOnly", [] { return std::string(10'000, '\0'); }},
                                         NoDataRow{"OneLongLine", [] { return std::string(5'000'000, '='); }}),
                         RowName());

}  // namespace
}  // namespace rx57::settings::testing_support
