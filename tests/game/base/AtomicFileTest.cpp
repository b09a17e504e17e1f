/*
 * Checks that writing a file goes through a neighbouring .tmp file, so that the old content is
 * either replaced whole or kept, and that failures name the path concerned.
 */
#include "game/base/AtomicFile.h"

#include "tests/game/menus/FileFixture.h"

namespace game {
namespace {

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporary) {
    menustest::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "SaveData.xml";
    // Much longer than the new text: writing over it in place without truncating would leave a
    // tail of old bytes.
    folder.Write("SaveData.xml", std::string(10000, 'o'));
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(file, "new", error)) << error;
    EXPECT_EQ(folder.Read("SaveData.xml"), "new");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "SaveData.xml.tmp"));
    std::string read;
    ASSERT_TRUE(AtomicFile::Read(file, read, error));
    EXPECT_EQ(read, "new");
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    menustest::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "SaveData.xml";
    folder.Write("SaveData.xml", "old save");
    // The temporary file cannot be made: a folder is in its place.
    std::filesystem::create_directories(folder.Path() / "SaveData.xml.tmp" / "inside");
    std::string error;
    // The blocking folder is not empty, so it cannot be removed like a stray file; the write must
    // fail before it touches the old save.
    EXPECT_FALSE(AtomicFile::Write(file, "new save", error));
    EXPECT_NE(error.find("SaveData.xml.tmp"), std::string::npos) << error;
    EXPECT_EQ(folder.Read("SaveData.xml"), "old save");
}

TEST(AtomicFile, ReadingAMissingFileNamesIt) {
    std::string bytes, error;
    EXPECT_FALSE(AtomicFile::Read("/nonexistent/cropline/SaveData.xml", bytes, error));
    EXPECT_EQ(error, "/nonexistent/cropline/SaveData.xml: no such file");
}

}  // namespace
}  // namespace game
