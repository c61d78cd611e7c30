/*
 * Pins down where DefaultSettingsPath looks: an absolute XDG_CONFIG_HOME wins, then .config under
 * HOME, and with HOME unset or empty the home folder in the user database. The tests steer it only
 * through the two environment variables, which the fixture saves before and restores after each
 * one.
 */
#include "settings/ini_file.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace rx57::settings {
namespace {

// Each test changes HOME and XDG_CONFIG_HOME; the rest of the run must see
// them as they were.
class DefaultSettingsPathTest : public testing::Test {
protected:
    void SetUp() override
    {
        savedHome_ = Get("HOME");
        savedXdg_ = Get("XDG_CONFIG_HOME");
    }
    void TearDown() override
    {
        Set("HOME", savedHome_);
        Set("XDG_CONFIG_HOME", savedXdg_);
    }

    static std::optional<std::string> Get(const char* name)
    {
        // The text is copied at once, because a later setenv may invalidate the pointer from
        // getenv.
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }
    // An empty optional removes the variable, while an empty string leaves it set but empty. The
    // tests need both states, and TearDown relies on the first for a variable that was not set
    // before.
    static void Set(const char* name, const std::optional<std::string>& value)
    {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

private:
    std::optional<std::string> savedHome_;
    std::optional<std::string> savedXdg_;
};

TEST_F(DefaultSettingsPathTest, AbsoluteXdgConfigHome)
{
    Set("HOME", "/home/tester");
    Set("XDG_CONFIG_HOME", "/srv/config");
    EXPECT_EQ(DefaultSettingsPath(), std::filesystem::path("/srv/config/rx57/RX57.INI"));
}

TEST_F(DefaultSettingsPathTest, RelativeXdgConfigHomeIsIgnored)
{
    Set("HOME", "/home/tester");
    Set("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(DefaultSettingsPath(), std::filesystem::path("/home/tester/.config/rx57/RX57.INI"));
}

TEST_F(DefaultSettingsPathTest, EmptyXdgConfigHomeIsIgnored)
{
    Set("HOME", "/home/tester");
    Set("XDG_CONFIG_HOME", "");
    EXPECT_EQ(DefaultSettingsPath(), std::filesystem::path("/home/tester/.config/rx57/RX57.INI"));
}

TEST_F(DefaultSettingsPathTest, UnsetXdgConfigHome)
{
    Set("HOME", "/home/tester");
    Set("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(DefaultSettingsPath(), std::filesystem::path("/home/tester/.config/rx57/RX57.INI"));
}

TEST_F(DefaultSettingsPathTest, UserDatabaseWithoutHome)
{
    const passwd* user = ::getpwuid(::getuid());
    if (user == nullptr) {
        GTEST_SKIP() << "the user database has no entry for this user";
    }
    // Built before DefaultSettingsPath is called, since another lookup in the user database may
    // overwrite the record `user` points to.
    const std::filesystem::path expected = std::filesystem::path(user->pw_dir) / ".config/rx57/RX57.INI";
    Set("XDG_CONFIG_HOME", std::nullopt);
    // An empty HOME must count as none; taken literally, it would give the relative path
    // ".config/rx57/RX57.INI".
    for (const std::optional<std::string>& home : {std::optional<std::string>(), std::optional<std::string>("")}) {
        Set("HOME", home);
        EXPECT_EQ(DefaultSettingsPath(), expected) << (home ? "HOME empty" : "HOME unset");
    }
}

}  // namespace
}  // namespace rx57::settings
