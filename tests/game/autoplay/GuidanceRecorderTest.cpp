#include "game/autoplay/GuidanceRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/game/gameplay/TestFarmFixture.h"

namespace game::autoplay {
namespace {

class GuidanceRecorderTest : public gameplaytest::TestFarmFixture {
protected:
    static std::string ReadAll(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// The harvest level's start as the hub sets it, then each kind of change (arrow, marker,
// objective) gives one line, and a frame where nothing changed gives none.
TEST_F(GuidanceRecorderTest, WritesALineOnlyWhenTheShownGuidanceChanges) {
    Start(0);
    GuidanceRecorder rec;
    EXPECT_EQ(rec.Observe(*hub, 0.5),
              "guidance t=0.50 objective=\"Go and Drive Harvester\" arrows=[1] markers=[0]");
    EXPECT_EQ(rec.Observe(*hub, 0.6), "");

    hub->EnableArrowWithIndex(5);
    EXPECT_EQ(rec.Observe(*hub, 1.0),
              "guidance t=1.00 objective=\"Go and Drive Harvester\" arrows=[1,5] markers=[0]");
    hub->DisableMapPointWithIndex(0);
    hub->EnableMapPointWithIndex(26);
    EXPECT_EQ(rec.Observe(*hub, 2.0),
              "guidance t=2.00 objective=\"Go and Drive Harvester\" arrows=[1,5] markers=[26]");
    hub->SetObjective("Say \"hi\"\nback\\slash");
    EXPECT_EQ(rec.Observe(*hub, 3.0),
              "guidance t=3.00 objective=\"Say \\\"hi\\\"\\nback\\\\slash\" arrows=[1,5] "
              "markers=[26]");
    // Reading leaves the scene as it was.
    EXPECT_TRUE(ArrowShown(1));
    EXPECT_TRUE(ArrowShown(5));
    EXPECT_FALSE(MarkerShown(0));
    EXPECT_EQ(Objective(), "Say \"hi\"\nback\\slash");
}

// An empty entry of the hub's lists (a scene without that arrow) counts as not shown,
// and an objective line the scene lacks reads as empty.
TEST_F(GuidanceRecorderTest, EmptyEntriesAndAMissingObjectiveReadAsNothingShown) {
    Start(0);
    hub->Arrows[1] = engine::ObjectHandle{};
    hub->ObjectiveText = engine::ComponentRef<engine::Text>{};
    const GuidanceState s = GuidanceRecorder::Look(*hub);
    EXPECT_EQ(s.objective, "");
    EXPECT_TRUE(s.arrows.empty());
    EXPECT_EQ(s.markers, std::vector<int>{0});
}

// The file holds one block per level: its header, every change, and how it ended. A new
// level writes its first state even when it looks like the last one of the level before.
TEST_F(GuidanceRecorderTest, WritesEachLevelAsABlockToItsFile) {
    Start(0);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "cropline-guidance-test.txt";
    {
        GuidanceRecorder rec;
        std::string why;
        ASSERT_TRUE(rec.Open(file.string(), why)) << why;
        rec.BeginLevel(0, "harvest");
        rec.Observe(*hub, 0.0);
        rec.Observe(*hub, 0.1);
        rec.EndLevel("completed");
        rec.BeginLevel(3, "sow");
        rec.Observe(*hub, 0.0);
        rec.EndLevel("failed: out of fuel");
    }
    const std::string line =
        "guidance t=0.00 objective=\"Go and Drive Harvester\" arrows=[1] markers=[0]\n";
    EXPECT_EQ(ReadAll(file), "level 0 harvest\n" + line + "end completed\nlevel 3 sow\n" + line +
                                 "end failed: out of fuel\n");
    std::filesystem::remove(file);
}

TEST_F(GuidanceRecorderTest, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
    GuidanceRecorder rec;
    std::string why;
    const std::string path = "/nonexistent-dir-for-cropline/guidance.txt";
    EXPECT_FALSE(rec.Open(path, why));
    EXPECT_NE(why.find(path), std::string::npos) << why;
    EXPECT_FALSE(rec.IsOpen());
}

}  // namespace
}  // namespace game::autoplay
