/*
 * Runs the game binary with --check-content on folders prepared on disk and compares its exit code
 * and printed lines with what was done to each folder. SetUp builds a valid folder before each
 * test. The first test expects it to pass untouched, then damages a fresh copy for each table row;
 * the second damages the valid folder itself in two places. The binary is a separate process that
 * sees only the file system, so a test's changes have to be finished before the run starts.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "GameRun.h"

namespace {

namespace fs = std::filesystem;

using apptest::GameRun;

// The shell receives the path inside single quotes, so spaces in it survive, but the path must not
// hold a single quote itself.
GameRun CheckContent(const fs::path& content) {
    return GameRun::Of("", "--check-content --content '" + content.string() + "'");
}

// Truncation replaces the old content, and the unnamed stream closes at the end of the statement,
// so the binary started next reads the complete text.
void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A small content folder with one file of every kind the check reads: the build list and a
// scene, the settings asset naming the schedule and the brands file, both of those, the ad
// mediation SDK's file, a project schedule copy, a texture, a sound and a font (the font
// comes from the game's own content: the fixture would otherwise carry a copy of it).
class ContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        good_ = fs::path(::testing::TempDir()) / "check-files-good";
        // A run that was cut short skips TearDown; without this removal copy_file below would fail
        // on the Face.ttf left behind.
        fs::remove_all(good_);
        fs::copy(fs::path(CROPLINE_TEST_FIXTURES) / "check" / "files", good_,
                 fs::copy_options::recursive);
        fs::create_directories(good_ / "fonts");
        fs::copy_file(fs::path(CROPLINE_SOURCE_CONTENT_DIR) / "fonts" / "DejaVuSans.ttf",
                      good_ / "fonts" / "Face.ttf");
    }
    void TearDown() override { fs::remove_all(good_); }
    fs::path good_;
};

TEST_F(ContentCheckTest, EveryKindOfFileIsReadAndEachProblemNamesItsFile) {
    // The undamaged folder has to pass first, or the errors found later could not be put down to
    // the damage.
    const GameRun good = CheckContent(good_);
    ASSERT_EQ(good.code, 0) << good.output;
    // Ten matches the kinds listed at the fixture, one file each, including the font from SetUp.
    // Another file that the check reads would change this text.
    EXPECT_NE(good.output.find("content ok: 10 files"), std::string::npos) << good.output;

    // The file goes first because create_directory fails while a regular file holds the name.
    const auto folderFor = [](const fs::path& file) {
        fs::remove(file);
        fs::create_directory(file);
    };
    // `file` is both the path handed to `damage` and the path the error line must name. The two
    // can differ from the file really touched: the missing brands file is reported against the
    // settings asset that refers to it.
    struct Case {
        const char* name;
        const char* file;  // under the content folder
        std::function<void(const fs::path&)> damage;
        const char* message;
    };
    const Case cases[] = {
        {"bad font", "fonts/Face.ttf", [](const fs::path& f) { Write(f, "not a font at all"); },
         "not a TrueType font"},
        {"bad texture", "textures/Arrow.png", [](const fs::path& f) { fs::resize_file(f, 100); },
         "not a readable image"},
        {"bad sound", "sounds/Click.wav",
         [](const fs::path& f) {
             // The explicit length 12 keeps the three zero bytes; without it the string would end
             // at the first of them. The 80 letters stand where the sound's chunks should be.
             Write(f, std::string("RIFF\x50\0\0\0WAVE", 12) + std::string(80, 'x'));
         },
         "not a readable WAV file"},
        {"broken schedule", "text/Schedule.xml",
         [](const fs::path& f) { Write(f, "<TavoNumbers_SERVER><Advertisement>"); },
         "line 1: error: not well-formed XML"},
        {"broken project schedule", "ZEKTAds/ManualXML/com.example.game.xml",
         [](const fs::path& f) { Write(f, "<TavoNumbers_SERVER>\n<Advertisement>"); },
         "line 2: error: not well-formed XML"},
        {"broken brands file", "text/Brands.xml",
         [](const fs::path& f) { Write(f, "<Brands>\n  <Brand/>\n</Brands>"); },
         "not a brands file: line 2: Brand: the attribute Name is missing"},
        {"broken SDK behaviour file", "text/AdMediationSdk.json",
         [](const fs::path& f) { Write(f, "{\"formats\": 3}"); },
         "formats: expected an object keyed by format name"},
        {"folder for a texture", "textures/Arrow.png", folderFor,
         "is a folder, where a file is expected"},
        {"folder for a font", "fonts/Face.ttf", folderFor, "is a folder, where a file is expected"},
        {"folder for the build list", "build.json", folderFor,
         "is a folder, where a file is expected"},
        {"folder for a scene", "scenes/Only.json", folderFor,
         "is a folder, where a file is expected"},
        {"pipe for a sound", "sounds/Click.wav",
         [](const fs::path& f) {
             // mkfifo refuses an existing name. Nothing ever writes to the pipe, so a check that
             // opened it for plain reading would block, and this run has no timeout.
             fs::remove(f);
             ::mkfifo(f.c_str(), 0600);
         },
         "is not a regular file"},
        {"missing brands file", "assets/ZEKT Ids.json",
         [](const fs::path& f) { fs::remove(f.parent_path().parent_path() / "text/Brands.xml"); },
         "BrandsFile: names the text asset \"Brands\", which cannot be read: no text asset"},
        {"two textures of one name", "textures/Arrow.tga",
         [](const fs::path& f) { fs::copy_file(f.parent_path() / "Arrow.png", f); },
         "has the same name as Arrow.png: the game reads only one of them"},
    };
    for (const Case& c : cases) {
        const fs::path copy = fs::path(::testing::TempDir()) / "check-files-damaged";
        fs::remove_all(copy);
        // Each row starts from the valid folder again, so damage never adds up and the error can
        // only come from this row.
        fs::copy(good_, copy, fs::copy_options::recursive);
        c.damage(copy / c.file);
        const GameRun run = CheckContent(copy);
        EXPECT_EQ(run.code, 1) << c.name << "\n" << run.output;
        // The path is spelled as it was passed on the command line, joined with the row's file.
        // The search is for a part of the output, so a message may go on after the expected text.
        const std::string line = "content error: " + (copy / c.file).string() + ": " + c.message;
        EXPECT_NE(run.output.find(line), std::string::npos)
            << c.name << ": expected \"" << line << "\" in\n"
            << run.output;
        fs::remove_all(copy);
    }
}

// Every problem is listed, not only the first.
TEST_F(ContentCheckTest, AllProblemsAreListed) {
    Write(good_ / "fonts" / "Face.ttf", "");
    Write(good_ / "text" / "Brands.xml", "<Brands><Brand/></Brands>");
    const GameRun run = CheckContent(good_);
    EXPECT_EQ(run.code, 1) << run.output;
    EXPECT_NE(run.output.find((good_ / "fonts" / "Face.ttf").string()), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find((good_ / "text" / "Brands.xml").string()), std::string::npos)
        << run.output;
    // Exactly two: the settings asset that names the broken brands file must not add a problem of
    // its own.
    EXPECT_NE(run.output.find("content: 2 problems in"), std::string::npos) << run.output;
}

}  // namespace
