/*
 * Checks how DataFolders picks the user data folder from an override, the environment or the
 * account's home. The fixture gives a test its own temporary folder and clears the override before
 * and after, since that setting outlives a test. ScopedEnv changes the real process environment
 * and puts it back, so inner scopes can vary one variable at a time. The last test passes its
 * values straight to DefaultDir and needs neither.
 */
#include "engine/io/DataFolders.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for the scope of a test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = getenv(name)) {
            // Copied into a string, because the setenv in Apply may make the pointer from getenv
            // invalid.
            old_ = old;
        }
        Apply(value);
    }
    // A variable that was not set before is removed again, not left empty.
    ~ScopedEnv() { Apply(old_); }

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

class DataFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/cropline-data-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        DataFolders::SetOverride({});
    }
    void TearDown() override {
        DataFolders::SetOverride({});
        std::error_code ec;
        // The error_code form reports failure without throwing out of the teardown.
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

TEST_F(DataFoldersTest, OverrideThenXdgThenHome) {
    ScopedEnv xdg("XDG_DATA_HOME", (dir_ / "xdg").string());
    ScopedEnv home("HOME", (dir_ / "home").string());

    EXPECT_EQ(DataFolders::UserDataDir(), dir_ / "xdg" / "cropline");
    {
        // A relative XDG value is ignored, as the base directory rules require.
        ScopedEnv relative("XDG_DATA_HOME", "relative/data");
        EXPECT_EQ(DataFolders::UserDataDir(), dir_ / "home" / ".local" / "share" / "cropline");
    }
    {
        ScopedEnv unset("XDG_DATA_HOME", std::nullopt);
        EXPECT_EQ(DataFolders::UserDataDir(), dir_ / "home" / ".local" / "share" / "cropline");
    }
    DataFolders::SetOverride(dir_ / "override");
    EXPECT_EQ(DataFolders::UserDataDir(), dir_ / "override");
    EXPECT_EQ(DataFolders::StoreFile(), dir_ / "override" / "prefs.sqlite");
    // The test made neither folder itself, so DataFolders must have created both.
    EXPECT_TRUE(fs::is_directory(dir_ / "override"));
    EXPECT_TRUE(fs::is_directory(dir_ / "xdg" / "cropline"));

    DataFolders::SetOverride({});
    EXPECT_EQ(DataFolders::UserDataDir(), dir_ / "xdg" / "cropline");
}

TEST_F(DataFoldersTest, RelativeOverrideIsTakenFromTheCurrentFolder) {
    const fs::path before = fs::current_path();
    fs::current_path(dir_);
    DataFolders::SetOverride("data");
    // The working folder is put back before the path is asked for, so "data" must have been made
    // absolute when the override was set.
    fs::current_path(before);
    EXPECT_EQ(DataFolders::UserDataDir(), dir_ / "data");
}

// Without an override the folder comes from XDG_DATA_HOME, HOME or the account's home, each
// only when it is an absolute path; when none is, there is no folder (never the current one).
TEST(DataFoldersDefault, ComesFromAnAbsolutePathOrNowhere) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* account;
        const char* dir;   // "" when none is chosen
        const char* note;  // "" when nothing is said
    };
    // In the second row "x" is relative and skipped, so "/h" is used and the account is not
    // needed. An empty HOME counts as not set, while "home" gets its own message.
    const Case cases[] = {
        {"/x", "/h", "/a", "/x/cropline", ""},
        {"x", "/h", "/a", "/h/.local/share/cropline", ""},
        {"", "/h", nullptr, "/h/.local/share/cropline", ""},
        {nullptr, nullptr, "/a", "/a/.local/share/cropline",
         "HOME is not set: the saved game is kept in \"/a/.local/share/cropline\", under the "
         "account's home"},
        {nullptr, "", "/a", "/a/.local/share/cropline", "HOME is not set"},
        {nullptr, "home", "/a", "/a/.local/share/cropline", "HOME is not an absolute path"},
        {nullptr, nullptr, nullptr, "", ""},
        {"data", "home", "", "", ""},
        {"", "", "relative", "", ""},
    };
    for (const Case& c : cases) {
        // Starts non-empty to show that DefaultDir clears the note when it has nothing to say.
        std::string note = "stale";
        const fs::path dir = DataFolders::DefaultDir(c.xdg, c.home, c.account, note);
        const std::string where = std::string(c.xdg ? c.xdg : "(unset)") + " " +
                                  (c.home ? c.home : "(unset)") + " " +
                                  (c.account ? c.account : "(none)");
        EXPECT_EQ(dir, fs::path(c.dir)) << where;
        if (*c.note == '\0') {
            EXPECT_EQ(note, "") << where;
        } else {
            EXPECT_NE(note.find(c.note), std::string::npos) << where << ": " << note;
        }
    }
}

}  // namespace
}  // namespace engine
