#include "engine/io/FileReader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/DataAsset.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/PreferenceStore.h"
#include "engine/render/BakedFont.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Kind = FileReader::Kind;

// A folder with one of each thing that is not a readable file of a kind, made once.
class FileReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("cropline-filereader-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "folder");
        std::ofstream(root / "empty").flush();
        std::ofstream(root / "good") << "<Save/>";
        ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0600), 0);
    }
    void TearDown() override { fs::remove_all(root); }

    // A sparse file one byte over the cap of `kind`: no disk space, any size.
    fs::path OverCap(Kind kind) {
        const fs::path file = root / "huge";
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(FileReader::Cap(kind)) + 1), 0);
        ::close(fd);
        return file;
    }

    fs::path root;
};

const std::vector<Kind> kKinds = {Kind::Script, Kind::Schedule, Kind::Text,  Kind::Content,
                                  Kind::Font,   Kind::Picture,  Kind::Sound, Kind::Save};

// Every kind refuses what is not one of its files, before reading a byte of it, with a
// reason that names what the path is and what was expected; the caller adds the path.
TEST_F(FileReaderTest, RefusesWhatIsNotAFileOfItsKind) {
    for (Kind kind : kKinds) {
        const std::string what = FileReader::Describe(kind);
        SCOPED_TRACE(what);
        const struct {
            fs::path file;
            std::string reason;
        } cases[] = {
            {root / "folder", "is a directory, not " + what},
            {"/dev/zero", "is a device, not " + what},
            {"/dev/null", "is a device, not " + what},
            {root / "pipe", "is a pipe, not " + what},
            {root / "empty", "is empty (0 bytes), not " + what},
            {root / "missing", "no such file"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.file.string());
            std::string out = "untouched", error;
            EXPECT_FALSE(FileReader::Read(c.file, kind, out, error));
            EXPECT_EQ(error, c.reason);
            EXPECT_EQ(out, "untouched");
        }
        std::string out, error;
        EXPECT_FALSE(FileReader::Read(OverCap(kind), kind, out, error));
        EXPECT_EQ(error, "is " + std::to_string(FileReader::Cap(kind) + 1) +
                             " bytes, larger than the " +
                             std::to_string(FileReader::Cap(kind) / (1024 * 1024)) + " MiB " +
                             what + " may be")
            << error;
        EXPECT_TRUE(FileReader::Read(root / "good", kind, out, error)) << error;
        EXPECT_EQ(out, "<Save/>");
    }
}

// The store is opened by SQLite, so it is only checked: an empty file is a new store.
TEST_F(FileReaderTest, StoreIsCheckedWithoutReading) {
    std::size_t size = 99;
    bool missing = false;
    std::string error;
    EXPECT_TRUE(FileReader::Check(root / "empty", Kind::Store, size, missing, error));
    EXPECT_EQ(size, 0u);
    EXPECT_FALSE(FileReader::Check(root / "missing", Kind::Store, size, missing, error));
    EXPECT_TRUE(missing);
    for (const char* name : {"folder", "pipe"}) {
        EXPECT_FALSE(FileReader::Check(root / name, Kind::Store, size, missing, error));
        EXPECT_FALSE(missing);
        EXPECT_NE(error.find(", not a preference store"), std::string::npos) << error;
    }
    EXPECT_FALSE(FileReader::Check(OverCap(Kind::Store), Kind::Store, size, missing, error));
    EXPECT_NE(error.find("larger than the 512 MiB a preference store may be"), std::string::npos)
        << error;
}

// A pipe or a directory where the store should be is left as it is, never opened by SQLite
// (which would wait on the pipe for ever): the run plays in memory and the player is told.
TEST_F(FileReaderTest, TheStoreIsNeverOpenedOnAPipeOrAFolder) {
    for (const char* name : {"pipe", "folder"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(PreferenceStore::Open(root / name));
        const std::vector<std::string> notices = PreferenceStore::TakeNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(
            notices[0].find(std::string(name) == "pipe" ? "is a pipe, not a preference store"
                                                        : "is a directory, not a preference store"),
            std::string::npos)
            << notices[0];
        EXPECT_TRUE(fs::exists(root / name));
    }
    PreferenceStore::Close();
}

// Kernel tables report no size: they are read to their end (or their cap) all the same.
TEST_F(FileReaderTest, SystemTablesAreReadWithoutTheirSize) {
    std::string out, error;
    ASSERT_TRUE(FileReader::Read("/proc/self/status", Kind::SystemTable, out, error)) << error;
    EXPECT_NE(out.find("Name:"), std::string::npos);
    EXPECT_FALSE(FileReader::Read("/dev/zero", Kind::SystemTable, out, error));
    EXPECT_EQ(error, "is a device, not a system table");
}

// Each content reader goes through the checked read: a directory, a pipe or an empty file in
// a content file's place is refused with the file's path and the reason, never read as
// nothing or waited on.
TEST_F(FileReaderTest, ContentReadersRefuseThroughIt) {
    const fs::path content = root / "content";
    ContentPaths::SetOverride(content);
    const struct {
        const TypeInfo* type;
        fs::path file;  // below the content folder
        const char* what;
    } readers[] = {
        {&BakedFont::StaticType(), "fonts/Bad.ttf", "a font"},
        {&Texture::StaticType(), "textures/Bad.png", "a picture"},
        {&AudioClip::StaticType(), "sounds/Bad.wav", "a sound"},
        {&Material::StaticType(), "assets/Bad.json", "a content file"},
        {&AudioMixer::StaticType(), "assets/Bad.json", "a content file"},
        {&TextAsset::StaticType(), "text/Bad.xml", "a text asset"},
    };
    const struct {
        const char* name;
        const char* is;
    } inputs[] = {
        {"folder", "is a directory"}, {"pipe", "is a pipe"}, {"empty", "is empty (0 bytes)"}};
    for (const auto& r : readers) {
        for (const auto& in : inputs) {
            SCOPED_TRACE(r.file.string() + " as " + in.name);
            fs::remove_all(content);
            fs::create_directories((content / r.file).parent_path());
            if (std::string(in.name) == "folder") {
                fs::create_directories(content / r.file);
            } else if (std::string(in.name) == "pipe") {
                ASSERT_EQ(::mkfifo((content / r.file).c_str(), 0600), 0);
            } else {
                std::ofstream(content / r.file).flush();
            }
            Resources::ClearCache();
            ContentError error;
            EXPECT_FALSE(Resources::TryLoad(*r.type, "Bad", error));
            const std::string text = error.ToText();
            EXPECT_NE(text.find((content / r.file).string()), std::string::npos) << text;
            EXPECT_NE(text.find(std::string(in.is) + ", not " + r.what), std::string::npos) << text;
        }
    }
    Resources::ClearCache();
    ContentPaths::SetOverride({});
}

}  // namespace
}  // namespace engine
