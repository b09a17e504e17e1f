#include "engine/ui/FontFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/io/ContentPaths.h"
#include "engine/io/FileReader.h"

using engine::FontFile;

namespace {

// Readers of one file share one copy while any keeps it; once all have let it go, the file
// is read again (a font replaced on disk in between is seen, not a stale copy).
TEST(FontFileTest, ReadersOfOneFileShareItsBytesWhileAnyKeepsThem) {
    std::string why;
    const auto bundled = engine::ContentPaths::Root() / "fonts" / "DejaVuSans.ttf";
    auto first = FontFile::Read(bundled, why);
    ASSERT_TRUE(first) << why;
    auto second = FontFile::Read(bundled.parent_path() / "." / "DejaVuSans.ttf", why);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_GT(first->size(), 100000u);

    const auto file = std::filesystem::temp_directory_path() /
                      ("cropline-fontfile-" + std::to_string(getpid()) + ".ttf");
    std::ofstream(file, std::ios::binary) << "first bytes";
    auto before = FontFile::Read(file, why);
    ASSERT_TRUE(before) << why;
    EXPECT_EQ(*before, "first bytes");
    before.reset();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "other bytes";
    auto after = FontFile::Read(file, why);
    ASSERT_TRUE(after) << why;
    EXPECT_EQ(*after, "other bytes");
    after.reset();
    std::filesystem::remove(file);

    EXPECT_FALSE(FontFile::Read(file, why));
    EXPECT_EQ(why, engine::FileReader::kNoSuchFile);
}

}  // namespace
