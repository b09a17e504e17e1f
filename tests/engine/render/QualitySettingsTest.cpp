/*
 * Checks that the quality levels are ordered by cost and that a bad level number is logged and
 * ignored. The current level is shared by the whole process, so the test that changes it puts the
 * default back at the end.
 */
#include "engine/render/QualitySettings.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::QualitySettings;

namespace {

TEST(QualitySettingsTest, LevelsGrowInCostAndLevelOneIsTheDefault) {
    const auto& levels = QualitySettings::Levels();
    ASSERT_GE(levels.size(), 3u);
    EXPECT_EQ(QualitySettings::kDefaultLevel, 1);
    EXPECT_EQ(QualitySettings::Names().front(), "Low");
    for (std::size_t i = 1; i < levels.size(); ++i) {
        // Neighbouring levels may be equal, but a higher one must not ask for less.
        EXPECT_GE(levels[i].shadowResolution, levels[i - 1].shadowResolution);
        EXPECT_GE(levels[i].renderScale, levels[i - 1].renderScale);
        EXPECT_GE(levels[i].particleDensity, levels[i - 1].particleDensity);
    }
    EXPECT_EQ(levels[0].shadowResolution, 0);
    EXPECT_LT(levels[0].renderScale, 1.0f);
}

TEST(QualitySettingsTest, ALevelOutsideTheListChangesNothing) {
    // Starting from 2 and not the default shows that a bad number keeps the current level and does
    // not fall back to the default.
    QualitySettings::SetQualityLevel(2, true);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(QualitySettings::Current().name, "High");
    const std::uint64_t before = engine::Log::LastSequence();
    QualitySettings::SetQualityLevel(7);
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_NE(engine::Log::Find("Quality level 7 does not exist", true, before), nullptr);
    QualitySettings::SetQualityLevel(QualitySettings::kDefaultLevel);
}

}  // namespace
