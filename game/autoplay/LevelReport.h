#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game::autoplay {

// The outcome of one level played by the pilot.
struct LevelResult {
    int index = 0;
    std::string mission;
    bool completed = false;
    double gameSeconds = 0.0;
    std::int32_t coinsBefore = 0;
    std::int32_t coinsAfter = 0;
    std::string why;  // failed: what went wrong, and at which step
};

// The lines an autoplay run prints: one per level as it ends, then a summary.
class LevelReport {
public:
    void Add(const LevelResult& result) { results_.push_back(result); }
    const std::vector<LevelResult>& Results() const { return results_; }

    // "level  3  sow            yes    84.20 s  coins 600 -> 900"; a failed level ends
    // with its reason.
    static std::string Line(const LevelResult& r);
    // "autoplay: 29 of 30 levels completed (failed: 12); 1234.5 game s in 20.1 wall s, 61x
    // real time".
    std::string Summary(double wallSeconds) const;
    double GameSeconds() const;
    bool AllCompleted() const;
    // 0 when every level was completed (and at least one was played), else 1.
    int ExitCode() const { return AllCompleted() ? 0 : 1; }

private:
    std::vector<LevelResult> results_;
};

}  // namespace game::autoplay
