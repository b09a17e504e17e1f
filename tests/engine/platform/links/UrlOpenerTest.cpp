/*
 * Checks which addresses may be opened and how one is handed to the opener program. IsAllowed
 * judges the address, and Open either refuses it with a log line or passes it to ExternalProgram,
 * which records it or starts the opener. The launching switch, the opener's name, the history and
 * the log are shared by the whole process, so the fixture puts them back around each test.
 */
#include "engine/platform/links/UrlOpener.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/desktop/ExternalProgram.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A directory per process, emptied first in case an earlier run with the same id left
        // files behind.
        dir = fs::temp_directory_path() / ("cropline-opener-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        UrlOpener::Reset();
        ExternalProgram::ClearHistory();
        Log::ClearCapture();
    }
    void TearDown() override {
        // One test turns launching on, and later tests count on a headless start where nothing is
        // run.
        ExternalProgram::SetLaunching(false);
        UrlOpener::Reset();
        ExternalProgram::ClearHistory();
        fs::remove_all(dir);
    }
    // A stand-in browser opener that writes how many arguments it got and each of them,
    // NUL-terminated, to `args`.
    fs::path FakeOpener() {
        const fs::path script = dir / "fake-xdg-open";
        // The script writes to a temporary name and renames it when done, so a reader that sees
        // the file finds it complete. NUL is the separator because no argument can contain one.
        std::ofstream(script) << "#!/bin/sh\n"
                              << "out='" << (dir / "args").string() << "'\n"
                              << "printf '%s\\0' \"$#\" \"$@\" > \"$out.tmp\"\n"
                              << "mv \"$out.tmp\" \"$out\"\n";
        fs::permissions(script, fs::perms::owner_all);
        return script;
    }
    std::vector<std::string> ArgumentsSeen() {
        const fs::path file = dir / "args";
        // Open does not wait for the script, so give it up to 5 s. If the file never appears the
        // result is empty, and the caller's size check fails.
        for (int i = 0; i < 500 && !fs::exists(file); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(file, std::ios::binary);
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> out;
        std::size_t from = 0;
        // Cuts at each NUL: the bytes 1, NUL, abc, NUL give "1" and "abc". Text without a closing
        // NUL is dropped.
        for (std::size_t nul; (nul = all.find('\0', from)) != std::string::npos; from = nul + 1) {
            out.push_back(all.substr(from, nul - from));
        }
        return out;
    }
    fs::path dir;
};

TEST_F(UrlOpenerTest, OpensOnlyWebAndStoreAddresses) {
    struct Case {
        std::string address;
        bool allowed;
        const char* why;
    };
    // Schemes compare without regard to case, so HTTP passes and JavaScript is reported in lower
    // case. The last row gives its length because a plain literal would end at the NUL: 20
    // characters of address and the NUL make 21.
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.example", true, ""},
        {"HTTP://example.com", true, ""},
        {"market://details?id=com.example", true, ""},
        {"itms-apps://apps.apple.com/app/id1589034172", true, ""},
        {"file:///etc/passwd", false, "the scheme \"file\" is not opened"},
        {"javascript:alert(document.cookie)", false, "the scheme \"javascript\" is not opened"},
        {"JavaScript:alert(1)", false, "the scheme \"javascript\" is not opened"},
        {"data:text/html,<script>alert(1)</script>", false, "the scheme \"data\" is not opened"},
        {"ssh://example.com", false, "the scheme \"ssh\" is not opened"},
        {"", false, "the address is empty"},
        {"www.example.com", false, "the address has no scheme"},
        {"-https://example.com", false, "the address has no scheme"},
        {"--help", false, "the address has no scheme"},
        {"https:", false, "names no place"},
        {"https:example.com", false, "names no place"},
        {"https://example.com/\nfile:///etc/passwd", false, "control character"},
        {std::string("https://example.com/\0x", 21), false, "control character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        std::string why;
        EXPECT_EQ(UrlOpener::IsAllowed(c.address, why), c.allowed);
        // Allowed rows expect an empty text, which find matches anywhere, so this tests refused
        // rows only.
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        // Limits the log search to lines written after this point, so an earlier row's refusal
        // cannot satisfy it.
        const std::uint64_t before = Log::LastSequence();
        const UrlOpener::Result result = UrlOpener::Open(c.address);
        EXPECT_EQ(result, c.allowed ? UrlOpener::Result::Recorded : UrlOpener::Result::Refused);
        if (!c.allowed) {
            EXPECT_NE(Log::Find("is not opened: ", true, before), nullptr);
        }
    }
    // Refused addresses never reach a program.
    EXPECT_EQ(ExternalProgram::History().size(), 4u);
    // The last allowed row. The refusals after it leave the value alone.
    EXPECT_EQ(UrlOpener::LastOpened(), "itms-apps://apps.apple.com/app/id1589034172");
}

TEST_F(UrlOpenerTest, AnAddressFullOfShellCharactersReachesTheOpenerAsOneUnchangedArgument) {
    UrlOpener::SetOpenerProgram(FakeOpener().string());
    ExternalProgram::SetLaunching(true);
    const fs::path pwned = dir / "pwned";
    // Spaces, quotes and three touch commands, each of which would create the file if a shell ever
    // read the address.
    const std::string address = "https://example.com/a b;touch " + pwned.string() + "|$(touch " +
                                pwned.string() + ")`touch " + pwned.string() +
                                "`&&'\"<>*?~!#%{}[]\\";
    EXPECT_EQ(UrlOpener::Open(address), UrlOpener::Result::Opened);
    const std::vector<std::string> seen = ArgumentsSeen();
    ASSERT_EQ(seen.size(), 2u);
    // The count comes first. A value of 1 shows that the spaces did not split the address.
    EXPECT_EQ(seen[0], "1");
    EXPECT_EQ(seen[1], address);
    EXPECT_FALSE(fs::exists(pwned));
}

TEST_F(UrlOpenerTest, AMissingOpenerIsReportedAsAFailure) {
    UrlOpener::SetOpenerProgram((dir / "no-such-opener").string());
    // With launching off the call would only be recorded, and the missing program would go
    // unnoticed.
    ExternalProgram::SetLaunching(true);
    EXPECT_EQ(UrlOpener::Open("https://example.com"), UrlOpener::Result::Failed);
    EXPECT_NE(Log::Find("The address \"https://example.com\" cannot be opened: ", true), nullptr);
}

}  // namespace
}  // namespace engine
