#include "engine/render/FrameStatsOverlay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using engine::FrameStatsOverlay;

namespace {

double SummaryAnonymousMb(const std::string& summary) {
    const std::size_t at = summary.find("anonymous ");
    return at == std::string::npos ? -1 : std::atof(summary.c_str() + at + 10);
}

// A run prints its figures after the window has closed and the driver's copies have gone:
// the memory it reports is what the process held while it drew, not what it holds when the
// figures are asked for. Here the process holds 64 MB more at that moment than while it
// drew (a block that grows, rather than one that goes, so that an allocator which keeps
// freed memory, as a sanitizer's does, cannot hide the difference).
TEST(FrameStatsOverlayTest, MemoryIsWhatTheProcessHeldWhileItDrew) {
    FrameStatsOverlay::Reset();
    engine::PassTimes times;
    engine::RenderFrameStats stats;
    for (int i = 0; i < 3; ++i) {
        FrameStatsOverlay::Record(times, stats, false);
    }
    const double whileDrawing = FrameStatsOverlay::ProcessMemoryMb("Anonymous");
    ASSERT_GT(whileDrawing, 0.0);  // the system gives the figure
    constexpr std::size_t kHeld = 64u << 20;
    auto held = std::make_unique<std::vector<unsigned char>>(kHeld, 1);  // touched: resident
    const double now = FrameStatsOverlay::ProcessMemoryMb("Anonymous");
    ASSERT_GT(now, whileDrawing + 48.0);

    const std::string summary = FrameStatsOverlay::Summary();
    EXPECT_NE(summary.find("memory while drawing"), std::string::npos) << summary;
    EXPECT_LT(SummaryAnonymousMb(summary), now - 48.0) << summary;
    EXPECT_GT(SummaryAnonymousMb(summary), whileDrawing - 16.0) << summary;
    EXPECT_GT((*held)[kHeld - 1], 0);
    FrameStatsOverlay::Reset();
}

}  // namespace
