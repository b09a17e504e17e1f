#include "engine/io/WriteAheadLog.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/io/PreferenceStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using State = WriteAheadLog::State;

constexpr std::size_t kHeader = 32;
constexpr std::size_t kFrame = 24 + 1024;  // the store's pages are 1 KiB

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class WriteAheadLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenceStore::Close();
        char pattern[] = "/tmp/cropline-wal-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        PreferenceStore::Close();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // The log of an open store after `before` sets, a commit of progress and `after` sets,
    // as a run killed then leaves it.
    std::string LogAfter(int before, int after) {
        const fs::path file = dir_ / "live" / "prefs.sqlite";
        fs::remove_all(file.parent_path());
        EXPECT_TRUE(PreferenceStore::Open(file));
        for (int i = 0; i < before; ++i) {
            PreferenceStore::SetInt("k", i);
        }
        EXPECT_TRUE(PreferenceStore::CommitProgress());
        for (int i = 0; i < after; ++i) {
            PreferenceStore::SetInt("k", i);
        }
        std::string log = ReadAll(fs::path(file.string() + "-wal"));
        PreferenceStore::Close();
        return log;
    }
    WriteAheadLog Judge(const std::string& bytes) {
        const fs::path file = dir_ / "judged-wal";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return WriteAheadLog::Read(file);
    }

    fs::path dir_;
};

TEST_F(WriteAheadLogTest, TellsTheWriteUnderWayFromDamage) {
    const std::string five = LogAfter(0, 5);
    ASSERT_EQ(five.size(), kHeader + 5 * kFrame);
    const auto flip = [&](std::size_t at) {
        std::string log = five;
        log[at] = static_cast<char>(log[at] ^ 1);
        return log;
    };
    const struct {
        const char* name;
        std::string bytes;
        State state;
        std::uint32_t committed;
        const char* why;
    } cases[] = {
        {"empty", "", State::Empty, 0, ""},
        {"header alone", five.substr(0, kHeader), State::Empty, 0, ""},
        {"whole", five, State::Sound, 5, ""},
        {"cut between frames", five.substr(0, kHeader + 3 * kFrame), State::Sound, 3, ""},
        {"cut inside the last page", five.substr(0, five.size() - 7), State::Sound, 4, ""},
        {"last frame torn", flip(kHeader + 4 * kFrame + 24 + 3), State::Sound, 4, ""},
        {"foreign bytes", std::string(3000, 'x'), State::Damaged, 0, "header is damaged"},
        {"header checksum", flip(25), State::Damaged, 0, "header is damaged"},
        {"page size", flip(10), State::Damaged, 0, "header is damaged"},
        {"frame 2 of 5", flip(kHeader + kFrame + 24 + 3), State::Damaged, 1,
         "frame 2 of 5 is damaged, so it and the 3 frames written after it would be dropped"},
        {"frame 1's page number", flip(kHeader + 3), State::Damaged, 0, "frame 1 of 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WriteAheadLog log = Judge(c.bytes);
        EXPECT_EQ(log.GetState(), c.state);
        if (c.state != State::Empty) {
            EXPECT_EQ(log.CommittedFrames(), c.committed);
        }
        EXPECT_NE(log.Why().find(c.why), std::string::npos) << log.Why();
    }
    EXPECT_EQ(WriteAheadLog::Read(dir_ / "none").GetState(), State::Empty);
}

// After a checkpoint the log starts again from its head with new salts, over the frames of
// the earlier log, which SQLite then ignores: they are no damage, not even behind a torn
// frame of the new log.
TEST_F(WriteAheadLogTest, FramesOfAnEarlierLogAreNoDamage) {
    // More than 1000 frames make SQLite checkpoint by itself; the next sets restart the log.
    std::string log = LogAfter(0, 1100);
    ASSERT_GT(log.size(), kHeader + 500 * kFrame) << "the log did not restart over old frames";
    const WriteAheadLog restarted = Judge(log);
    EXPECT_EQ(restarted.GetState(), State::Sound);
    ASSERT_LT(restarted.CommittedFrames(), restarted.TotalFrames());

    const std::size_t last = kHeader + (restarted.CommittedFrames() - 1) * kFrame;
    log[last + 24 + 5] = static_cast<char>(log[last + 24 + 5] ^ 1);
    EXPECT_EQ(Judge(log).GetState(), State::Sound);
    // A broken frame of the new log with more of the new log after it is damage.
    const std::size_t earlier = kHeader + (restarted.CommittedFrames() - 3) * kFrame;
    log[earlier + 24 + 5] = static_cast<char>(log[earlier + 24 + 5] ^ 1);
    EXPECT_EQ(Judge(log).GetState(), State::Damaged);
}

}  // namespace
}  // namespace engine
